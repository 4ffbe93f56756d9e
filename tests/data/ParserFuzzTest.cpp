// Seeded mutations of valid level files: every outcome must be a load or the loader's own
// error, never another exception or a crash. Deterministic: fixed seeds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "data/content/ContentLoader.h"
#include "tests/data/FuzzMutation.h"
#include "tests/support/TempDir.h"

namespace Orlek::Tessaly {
namespace {

namespace fs = std::filesystem;
using Testing::Mutate;

// Loads the four fixture characters once, then mutates a valid level text 600 times and passes
// each mutant through one temporary file to LoadLevelFile. A ContentError is caught and its
// message checked; another exception escapes the loop and fails the test. A last hand-made file
// tries extreme nesting.
TEST(ParserFuzz, LevelFilesLoadOrGiveAContentError) {
    const fs::path fixture = fs::path(TESSALY_SOURCE_DIR) / "tests/data/fixtures/content";
    const CharacterMap characters = {
        {"farmer", LoadCharacterFile(fixture / "characters/farmer.json")},
        {"wolf", LoadCharacterFile(fixture / "characters/wolf.json")},
        {"goat", LoadCharacterFile(fixture / "characters/goat.json")},
        {"cabbage", LoadCharacterFile(fixture / "characters/cabbage.json")},
    };
    std::ifstream in(fixture / "levels/level_01.json");
    const std::string seed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Testing::TempDir dir;
    const fs::path file = dir.Path() / "level.json";
    // The generator runs on across iterations, so a change to the number of draws in Mutate
    // changes the mutants that follow.
    std::mt19937 random(7);
    int loaded = 0;
    for (int i = 0; i < 600; ++i) {
        const std::string text = Mutate(seed, random);
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the loader opens it. Truncating removes the tail of a longer earlier mutant.
        std::ofstream(file, std::ios::trunc | std::ios::binary) << text;
        try {
            LoadLevelFile(file, &characters);
            ++loaded;
        } catch (const ContentError& error) {
            // Searching backwards from position 0 can match at the start alone, so the message has
            // to begin with the file's path.
            ASSERT_EQ(std::string(error.what()).rfind(file.string() + ": ", 0), 0u) << error.what();
        }
    }
    RecordProperty("mutants_loaded", loaded);
    // A parser that recurses without a depth limit would run out of stack on 100000 nested arrays
    // instead of throwing.
    std::ofstream(file, std::ios::trunc)
        << R"({"levelId":1,"slotNum":1,"charactersConfig":)" << std::string(100000, '[')
        << std::string(100000, ']') << "}";
    EXPECT_THROW(LoadLevelFile(file, &characters), ContentError);
}

}  // namespace
}  // namespace Orlek::Tessaly
