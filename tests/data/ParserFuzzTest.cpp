// Seeded mutations of valid record texts and level files: every outcome must be a load or the
// loader's own error, never another exception or a crash. Deterministic: fixed seeds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "tests/support/TempDir.h"
#include "data/store/LevelPersistent.h"
#include "data/store/UserPersistentData.h"
#include "data/content/ContentLoader.h"
#include "engine/platform/JsonRecord.h"
#include "engine/platform/PreferenceStore.h"

namespace Orlek::Tessaly {
namespace {

namespace fs = std::filesystem;

std::string Mutate(std::string text, std::mt19937& random) {
    static const std::string pieces[] = {"{",       "}",    "[",          "]",     "\"",   ",",
                                         ":",       "-",    "0",          "1e999", "true", "null",
                                         "\\u0000", "\xff", "2147483648", " "};
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < edits && !text.empty(); ++i) {
        const std::size_t at = random() % text.size();
        switch (random() % 4) {
            case 0:
                text.erase(at, 1 + random() % 8);
                break;
            case 1:
                text.insert(at, pieces[random() % std::size(pieces)]);
                break;
            case 2:
                text[at] = static_cast<char>(random() % 256);
                break;
            default:
                text.insert(at, text.substr(random() % text.size(), random() % 16));
                break;
        }
    }
    return text;
}

TEST(ParserFuzz, StoredRecordTextsLoadOrAreRefused) {
    auto store = Engine::PreferenceStore::OpenInMemory();
    std::mt19937 random(20261223);
    const std::string seeds[] = {
        R"({"levelId":1,"keys":5,"sfxOn":true,"musicOn":true,"lastRewardedDay":0,)"
        R"("drLastClaimTime":0,"finishedTutorial":false,"showBannerAds":false,"maxLevelId":0})",
        R"({"id":3,"moveNum":9,"status":2,"boughtHint":false,"boughtDemo":true})",
    };
    for (int i = 0; i < 4000; ++i) {
        const std::string text = Mutate(seeds[i % 2], random);
        UserPersistentData user(*store, "u", false);
        LevelPersistent level(*store, 3);
        for (Engine::JsonRecord* record :
             {static_cast<Engine::JsonRecord*>(&user), static_cast<Engine::JsonRecord*>(&level)}) {
            try {
                Engine::OverwriteFromJsonText(text, *record);
            } catch (const Engine::JsonRecordError&) {
            }
        }
        ASSERT_GE(static_cast<int>(level.status), 0) << text;
        ASSERT_LE(static_cast<int>(level.status), 2) << text;
    }
}

TEST(ParserFuzz, DeepNestingIsRefusedWithoutExhaustingTheStack) {
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    UserPersistentData user(*Engine::PreferenceStore::OpenInMemory(), "u", false);
    EXPECT_THROW(Engine::OverwriteFromJsonText(deep, user), Engine::JsonRecordError);
    EXPECT_THROW(Engine::OverwriteFromJsonText(R"({"keys":)" + deep + "}", user),
                 Engine::JsonRecordError);
}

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
    std::mt19937 random(7);
    int loaded = 0;
    for (int i = 0; i < 600; ++i) {
        const std::string text = Mutate(seed, random);
        std::ofstream(file, std::ios::trunc | std::ios::binary) << text;
        try {
            LoadLevelFile(file, &characters);
            ++loaded;
        } catch (const ContentError& error) {
            ASSERT_EQ(std::string(error.what()).rfind(file.string() + ": ", 0), 0u) << error.what();
        }
    }
    RecordProperty("mutants_loaded", loaded);
    std::ofstream(file, std::ios::trunc)
        << R"({"levelId":1,"slotNum":1,"charactersConfig":)" << std::string(100000, '[')
        << std::string(100000, ']') << "}";
    EXPECT_THROW(LoadLevelFile(file, &characters), ContentError);
}

}  // namespace
}  // namespace Orlek::Tessaly
