// The SQLite preference store: values, persistence across reopen, hostile keys, open failures.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <functional>
#include <iterator>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/platform/PreferenceStore.h"
#include "tests/support/TempDir.h"

namespace Orlek::Engine {
namespace {

using Tessaly::Testing::TempDir;

// Exercises the SQLite preference store through its public calls, each test in a fresh temporary
// directory that holds prefs.sqlite3. Values are written, flushed and read back, in the same store
// or after it is closed and opened again. The later tests put something unusable at the store's
// path and check the three outcomes: Open throws, Open moves the file aside and starts afresh, or
// OpenOrInMemory falls back to a store without a file.
TEST(PreferenceStore, TextAndIntegersKeepTheirKind) {
    TempDir dir;
    auto store = PreferenceStore::Open(dir.Path());
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->ReadText("a"), std::nullopt);
    store->WriteText("a", "{\"id\":1}");
    store->WriteInt("n", -7);
    EXPECT_TRUE(store->HasKey("a"));
    EXPECT_EQ(store->ReadText("a"), "{\"id\":1}");
    EXPECT_EQ(store->ReadInt("n"), -7);
    // A text is not an integer and an integer is not a text, even when they look alike.
    store->WriteText("digits", "12");
    EXPECT_EQ(store->ReadInt("digits"), std::nullopt);
    EXPECT_EQ(store->ReadText("n"), std::nullopt);
    // An empty text is a stored value: it reads back as "", while a missing key reads as nullopt.
    store->WriteText("a", "");
    EXPECT_EQ(store->ReadText("a"), "");
    store->Delete("a");
    // Deleting a key that was never stored is no error, which the empty LastError below confirms.
    store->Delete("never there");
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_TRUE(store->LastError().empty());
}

TEST(PreferenceStore, FlushedValuesSurviveReopen) {
    TempDir dir;
    {
        // Neither folder exists yet, so Open has to create the whole path. The scope closes this
        // store before the second one opens the same file.
        auto store = PreferenceStore::Open(dir.Path() / "nested" / "dir");
        store->WriteText("LevelData_1", "one");
        store->WriteInt("ShowTutorial", 1);
        store->Flush();
        // This key is flushed before it is deleted, so the deletion has to remove a committed row
        // and not just cancel a pending write.
        store->WriteText("gone", "x");
        store->Flush();
        store->Delete("gone");
        store->Flush();
    }
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "nested" / "dir" / "prefs.sqlite3"));
    auto store = PreferenceStore::Open(dir.Path() / "nested" / "dir");
    EXPECT_EQ(store->ReadText("LevelData_1"), "one");
    EXPECT_EQ(store->ReadInt("ShowTutorial"), 1);
    EXPECT_FALSE(store->HasKey("gone"));
}

// Keys and values are bound parameters: SQL in them is just text.
TEST(PreferenceStore, HostileKeysAndValuesAreJustText) {
    TempDir dir;
    auto store = PreferenceStore::Open(dir.Path());
    // The length 7 is given because "nul\0key" holds a zero byte (3 + 1 + 3 characters), where a
    // plain literal would be cut to "nul".
    const std::string keys[] = {"'; DROP TABLE prefs; --", "\"", "", std::string("nul\0key", 7),
                                "ключ"};
    // All the keys are written before any is read, so two keys taken for one would show up as a
    // wrong value.
    for (const auto& key : keys) {
        store->WriteText(key, key + "=v");
    }
    store->Flush();
    for (const auto& key : keys) {
        EXPECT_EQ(store->ReadText(key), key + "=v");
    }
    // Had the key been cut at its zero byte, it would have been stored under "nul".
    EXPECT_FALSE(store->HasKey("nul"));
}

TEST(PreferenceStore, OpenFailuresNameThePathAndTheReason) {
    TempDir dir;
    {
        // The data directory is a plain file.
        std::ofstream(dir.Path() / "file") << "x";
        try {
            // The path names a plain file where a directory is needed, so nothing can be created
            // beneath it.
            PreferenceStore::Open(dir.Path() / "file");
            FAIL() << "opened a store inside a file";
        } catch (const PreferenceStoreError& error) {
            EXPECT_EQ(error.Location(), (dir.Path() / "file" / "prefs.sqlite3").string());
            EXPECT_NE(std::string(error.what()).find(error.Location()), std::string::npos);
            EXPECT_FALSE(error.Reason().empty());
        }
    }
}

// A file that cannot be the game's store is moved aside (numbered, never deleted or
// overwritten) and a fresh store is made in its place.
TEST(PreferenceStore, AFileThatIsNotTheGamesStoreIsMovedAside) {
    TempDir dir;
    const auto file = dir.Path() / "prefs.sqlite3";
    const auto write = [&](const std::string& bytes) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    };
    const auto read = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // `make` leaves an unusable file at the store's path. `foreign` marks the case whose file is a
    // valid database, so its bytes may change while it is examined and an exact comparison would
    // not hold.
    struct Case {
        const char* what;
        std::function<void()> make;
        bool foreign = false;
    };
    const Case cases[] = {
        {"junk", [&] { write(std::string(4096, 'j')); }},
        {"zero-filled", [&] { write(std::string(8192, '\0')); }},
        {"truncated",
         [&] {
             {
                 // The inner scope closes the store before its file is cut. SQLite's header takes
                 // the first 100 bytes, so it survives the cut to 1500 while most of the content
                 // is lost.
                 auto store = PreferenceStore::Open(dir.Path());
                 store->WriteText("k", std::string(20000, 'v'));
             }
             std::filesystem::resize_file(file, 1500);
         }},
        {"foreign schema",
         [&] {
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
             // A proper SQLite file with a table of the expected name, but with other columns.
             sqlite3_exec(db, "CREATE TABLE prefs(a, b, c)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         },
         true},
    };
    int n = 0;
    for (const Case& c : cases) {
        c.make();
        const std::string before = read(file);
        auto store = PreferenceStore::Open(dir.Path());
        ++n;
        // The files moved aside stay in the directory through all the cases, so the names count
        // up: ".unreadable" for the first, then ".unreadable.2", ".unreadable.3" and
        // ".unreadable.4".
        const std::string aside =
            file.string() + ".unreadable" + (n == 1 ? "" : "." + std::to_string(n));
        // The foreign database was still opened (and switched to WAL) before it was refused.
        const std::string kept = read(aside);
        EXPECT_TRUE(c.foreign ? kept.find("CREATE TABLE prefs(a, b, c)") != std::string::npos
                              : kept == before)
            << c.what;
        EXPECT_NE(store->MovedAside().find(file.string() + " was not a database of this game"),
                  std::string::npos)
            << store->MovedAside();
        EXPECT_NE(store->MovedAside().find("kept as " + aside), std::string::npos) << c.what;
        store->WriteText("k", "fresh");
        store->Flush();
        EXPECT_EQ(store->ReadText("k"), "fresh");
        // The store is closed before the same file is opened again to see that it is now accepted.
        store.reset();
        EXPECT_EQ(PreferenceStore::Open(dir.Path())->MovedAside(), "") << "a good store stays";
        // The -wal and -shm companions go too, because SQLite would otherwise pair them with the
        // next case's file.
        std::filesystem::remove(file);
        std::filesystem::remove(file.string() + "-wal");
        std::filesystem::remove(file.string() + "-shm");
    }
}

TEST(PreferenceStore, FallsBackToMemoryAndSaysWhy) {
    TempDir dir;
    std::ofstream(dir.Path() / "file") << "x";
    // The starting text shows that a failure overwrites `problem`; the last check shows that a
    // success clears it.
    std::string problem = "stale";
    auto store = PreferenceStore::OpenOrInMemory(dir.Path() / "file", problem);
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_NE(problem.find((dir.Path() / "file" / "prefs.sqlite3").string()), std::string::npos);
    store->WriteInt("k", 3);
    store->Flush();
    EXPECT_EQ(store->ReadInt("k"), 3);
    EXPECT_TRUE(PreferenceStore::OpenOrInMemory(dir.Path() / "ok", problem)->IsPersistent());
    EXPECT_EQ(problem, "");
}

}  // namespace
}  // namespace Orlek::Engine
