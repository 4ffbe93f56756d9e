// Hostile content: files that are not regular files or are too large, values past the limits,
// paths that leave the content folder, and texts that would garble a terminal. Each gives a
// content error naming the file and the field; none crashes, hangs or allocates without bound.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "data/content/ContentLimits.h"
#include "data/content/ContentLoader.h"
#include "files/BoundedFile.h"
#include "tests/data/BadContent.h"
#include "tests/support/TempDir.h"

namespace Orlek::Tessaly {
namespace {

namespace fs = std::filesystem;
using Testing::TempDir;

// Copies the content fixture into a temporary folder, spoils the copy and checks what LoadContent
// makes of it. LoadError turns the outcome into one string, either the ContentError text or
// "(loaded)", so refusals and successes are compared in the same way. The tables give every case
// its own folder, so no case sees the damage of another. The last test needs no folder and calls
// PrintableText directly.
std::string Repeated(const std::string& piece, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

// Gives a JSON list of count identical goats. The comma goes before each entry but the first, so
// there is no trailing comma and a count of 0 gives "[]".
std::string CastOf(std::size_t count) {
    std::string cast = "[";
    for (std::size_t i = 0; i < count; ++i) {
        cast += std::string(i == 0 ? "" : ",") +
                R"({"characterSO":"goat","objectType":"Goat","weight":1,"slotInBoat":1})";
    }
    return cast + "]";
}

// Only ContentError becomes text. An exception of another type passes through and fails the test,
// so a loader that lets a parser or filesystem error escape is noticed.
std::string LoadError(const fs::path& dir) {
    try {
        LoadContent(dir);
    } catch (const ContentError& error) {
        return error.what();
    }
    return "(loaded)";
}

TEST(ContentBounds, ValuesPastTheLimitsNameFileFieldAndLimit) {
    // The strings built here are one step over their limits: 11 + 1 characters in the cast, 2000 +
    // 1 letters in the text. They are named locals because BadContent holds bare pointers, and the
    // table below would dangle if it pointed into temporaries.
    const std::string cast12 = CastOf(ContentLimits::kMaxCast + 1);
    // The added quotes belong to the JSON, not to the text, so the loader counts 2001 characters
    // and not 2003.
    const std::string text2001 = "\"" + std::string(ContentLimits::kMaxTextLength + 1, 'a') + "\"";
    // Code points count, not bytes: 2,000 two-byte letters are fine.
    const std::string wide2000 = "\"" + Repeated("\u00e9", ContentLimits::kMaxTextLength) + "\"";
    // A thousand entries that each end in a comma, then one without, make 1001 entries of valid
    // JSON, so the count is refused and not the syntax.
    const std::string steps1001 = "[" + Repeated(R"({"boardingPassengersIndex":[0]},)", 1000) +
                                  R"({"boardingPassengersIndex":[0]}])";
    // Positions in parser messages count from 1. In the last row the brace is column 1, the quoted
    // name fills 2 to 14, then come the colon, a space and the opening quote at 17, which puts the
    // bad byte \xff at column 18.
    const BadContent cases[] = {
        {"levels/level_01.json", "/slotNum", "2147483647",
         "levels/level_01.json: slotNum: must be at most 8 seats, got 2147483647"},
        {"levels/level_01.json", "/slotNum", "9",
         "levels/level_01.json: slotNum: must be at most 8 seats, got 9"},
        {"levels/level_01.json", "/charactersConfig", cast12.c_str(),
         "levels/level_01.json: charactersConfig: too many characters (12; at most 11, the "
         "spots of a bank)"},
        {"levels/level_01.json", "/charactersConfig/0/weight", "100001",
         "levels/level_01.json: charactersConfig[0].weight: must be at most 100000, got 100001"},
        {"levels/level_01.json", "/weightLoad", "2147483647",
         "levels/level_01.json: weightLoad: must be at most 100000, got 2147483647"},
        {"levels/level_01.json", "/constraints/0/boatLoad", "100001",
         "levels/level_01.json: constraints[0].boatLoad: must be at most 100000, got 100001"},
        {"levels/level_01.json", "/objectiveText", text2001.c_str(),
         "levels/level_01.json: objectiveText: the text is too long (2001 characters; at most "
         "2000)"},
        {"levels/level_01.json", "/constraints/0/failDesc", text2001.c_str(),
         "levels/level_01.json: constraints[0].failDesc: the text is too long (2001 characters; "
         "at most 2000)"},
        {"levels/level_01.json", "/demoStepIds", steps1001.c_str(),
         "levels/level_01.json: demoStepIds: too many entries (1001; at most 1000)"},
        {"levels/level_01.json", "/demoStepIds/0/boardingPassengersIndex",
         "[0,0,0,0,0,0,0,0,0,0,0,0]",
         "levels/level_01.json: demoStepIds[0].boardingPassengersIndex: too many entries (12; at "
         "most 11)"},
        {"characters/goat.json", "/art", "\"../../secret.svg\"",
         "characters/goat.json: art: \"../../secret.svg\": the path leaves the content folder"},
        {"characters/goat.json", "/winArt", "\"/etc/passwd\"",
         "characters/goat.json: winArt: \"/etc/passwd\": the path must be relative to the "
         "content folder"},
        {"levels/level_01.json", "/lvPreview", "\"art/../../content2/x.svg\"",
         "levels/level_01.json: lvPreview: \"art/../../content2/x.svg\": the path leaves the "
         "content folder"},
        {"levels/level_01.json", "/hintObject/hintSprite", "\"../x.svg\"",
         "levels/level_01.json: hintObject.hintSprite: \"../x.svg\": the path leaves the content "
         "folder"},
        // Control characters and bytes that are not UTF-8 come out escaped.
        {"settings.json", "/runningMode", "\"\\u001b[2J\\u0007Prod\"",
         "settings.json: runningMode: unknown running mode \"\\x1b[2J\\x07Prod\""},
        {"settings.json", nullptr, "{\"dataVersion\": \"\xff\xfe\"}",
         "settings.json: line 1, column 18: bad JSON: syntax error while parsing value - invalid "
         "string: ill-formed UTF-8 byte; last read: '\"\\xff'"},
    };
    for (const BadContent& bad : cases) {
        TempDir temp;
        const fs::path dir = temp.Path() / "content";
        fs::copy(kFixture, dir, fs::copy_options::recursive);
        Apply(dir, bad);
        // Each message starts with the file's relative path, so joining it to the folder gives the
        // full expected text. A message starting with a slash would break this, since joining an
        // absolute path discards the folder.
        EXPECT_EQ(LoadError(dir), (dir / bad.message).string());
    }

    TempDir temp;
    const fs::path dir = temp.Path() / "content";
    fs::copy(kFixture, dir, fs::copy_options::recursive);
    // Apply does not read the message field, so it is left empty where a change is expected to
    // load.
    Apply(dir, {"levels/level_01.json", "/objectiveText", wide2000.c_str(), ""});
    EXPECT_EQ(LoadError(dir), "(loaded)");
}

// Each broken file stands where settings.json should be.
TEST(ContentBounds, FilesThatAreNotRegularOrTooLargeAreRefused) {
    struct Case {
        const char* what;
        // Returns nothing, as ASSERT_EQ in the fifo row requires. A failed assertion there leaves
        // only that function, and the loop goes on to the load.
        std::function<void(const fs::path&)> make;
        const char* message;
    };
    const Case cases[] = {
        {"folder", [](const fs::path& f) { fs::create_directory(f); },
         "settings.json: is a folder, not a file"},
        {"fifo", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
         "settings.json: is a pipe, not a file"},
        {"device", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
         "settings.json: is a device, not a file"},
        {"symlink loop",
         [](const fs::path& f) {
             // The two links name each other, settings.json to settings.json.b and back, so
             // following them never reaches a file.
             fs::create_symlink(f.string() + ".b", f);
             fs::create_symlink(f, f.string() + ".b");
         },
         "settings.json: cannot open the file: too many symbolic links (a loop?)"},
        {"too large",
         [](const fs::path& f) {
             std::ofstream out(f, std::ios::binary);
             // 4 MiB is 4 * 1024 * 1024 = 4194304 bytes, so one more gives the 4194305 in the
             // message.
             out << std::string(Files::kMaxJsonBytes + 1, ' ');
         },
         "settings.json: the file is too large (4194305 bytes; at most 4 MiB)"},
    };
    for (const Case& c : cases) {
        TempDir temp;
        const fs::path dir = temp.Path() / "content";
        fs::copy(kFixture, dir, fs::copy_options::recursive);
        // The good file has to go first, because a folder, pipe or link cannot be created under a
        // name that is taken.
        fs::remove(dir / "settings.json");
        c.make(dir / "settings.json");
        // A loader that opened these blindly could hang here instead of failing: opening a pipe
        // for reading normally waits for a writer, and /dev/zero never reaches an end.
        EXPECT_EQ(LoadError(dir), (dir / c.message).string()) << c.what;
    }
}

TEST(ContentBounds, SymlinkOutOfTheContentFolderIsRefused) {
    TempDir temp;
    const fs::path dir = temp.Path() / "content";
    fs::copy(kFixture, dir, fs::copy_options::recursive);
    // The target lies beside the content folder, not in it. The path "art/inside.svg" looks
    // harmless as text, so only following the link shows where it leads.
    std::ofstream(temp.Path() / "secret.svg") << "<svg/>";
    fs::create_directory(dir / "art");
    fs::create_symlink(temp.Path() / "secret.svg", dir / "art" / "inside.svg");
    Apply(dir, {"levels/level_01.json", "/lvPreview", "\"art/inside.svg\"", ""});
    EXPECT_EQ(LoadError(dir), (dir / "levels/level_01.json").string() +
                                  ": lvPreview: \"art/inside.svg\": the path leaves the content "
                                  "folder");

    // A link that stays inside is fine, and so is a path through ".." that comes back in.
    fs::remove(dir / "art" / "inside.svg");
    std::ofstream(dir / "art" / "real.svg") << "<svg/>";
    fs::create_symlink(dir / "art" / "real.svg", dir / "art" / "inside.svg");
    // The level's lvPreview still names art/inside.svg from the step above, so this load needs the
    // new link to be accepted for both fields.
    Apply(dir, {"characters/goat.json", "/art", "\"art/../art/inside.svg\"", ""});
    EXPECT_EQ(LoadError(dir), "(loaded)");
}

// Values the game gives a meaning to load: a zero scale leaves the resting scale alone, and a
// demo index that names no character leaves an empty entry that the demo skips.
TEST(ContentBounds, MeaningfulEdgeValuesLoad) {
    TempDir temp;
    const fs::path dir = temp.Path() / "content";
    fs::copy(kFixture, dir, fs::copy_options::recursive);
    Apply(dir, {"settings.json", "/minScale", "0", ""});
    Apply(dir, {"settings.json", "/maxScale", "0", ""});
    Apply(dir,
          {"levels/level_01.json", "/demoStepIds/3/boardingPassengersIndex", "[0, 4, -1]", ""});
    const GameContent content = LoadContent(dir);
    EXPECT_EQ(content.settings->MinScale(), 0.0f);
    EXPECT_EQ(content.settings->MaxScale(), 0.0f);
    // The indices come back exactly as authored, neither dropped nor clamped.
    EXPECT_EQ(content.levels.at(1)->DemoStepIds()[3].boardingPassengersIndex,
              (std::vector<int32_t>{0, 4, -1}));
}

TEST(BoundedFile, PrintableTextKeepsUtf8AndEscapesTheRest) {
    EXPECT_EQ(Files::PrintableText("Caf\u00e9 \u2192 ok"), "Caf\u00e9 \u2192 ok");
    // The backslash is doubled so that escapes stay unambiguous: a text that really contains \x0a
    // comes out as \\x0a, while a line feed comes out as \x0a.
    EXPECT_EQ(Files::PrintableText("a\nb\tc\\"), "a\\x0ab\\x09c\\\\");
    EXPECT_EQ(Files::PrintableText("\xc3"), "\\xc3");                    // cut short
    // A lenient decoder would read these two bytes as 0x2f, the slash, but UTF-8 allows only the
    // shortest form.
    EXPECT_EQ(Files::PrintableText("\xc0\xaf"), "\\xc0\\xaf");           // overlong "/"
    EXPECT_EQ(Files::PrintableText("\xed\xa0\x80"), "\\xed\\xa0\\x80");  // a surrogate
    // These bytes are well-formed UTF-8 for U+009B, so checking the encoding alone would let the
    // control character through.
    EXPECT_EQ(Files::PrintableText("\xc2\x9b"), "\\xc2\\x9b");           // C1 control (CSI)
    // The length is given because a string built from the bare literal would stop at the leading
    // zero byte and be empty.
    EXPECT_EQ(Files::PrintableText(std::string("\0x", 2)), "\\x00x");
}

}  // namespace
}  // namespace Orlek::Tessaly
