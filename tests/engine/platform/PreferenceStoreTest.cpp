// The SQLite preference store: values, persistence across reopen, hostile keys, open failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/platform/PreferenceStore.h"
#include "tests/support/TempDir.h"

namespace Orlek::Engine {
namespace {

using Tessaly::Testing::TempDir;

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
    store->WriteText("a", "");
    EXPECT_EQ(store->ReadText("a"), "");
    store->Delete("a");
    store->Delete("never there");
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_TRUE(store->LastError().empty());
}

TEST(PreferenceStore, FlushedValuesSurviveReopen) {
    TempDir dir;
    {
        auto store = PreferenceStore::Open(dir.Path() / "nested" / "dir");
        store->WriteText("LevelData_1", "one");
        store->WriteInt("ShowTutorial", 1);
        store->Flush();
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
    const std::string keys[] = {"'; DROP TABLE prefs; --", "\"", "", std::string("nul\0key", 7),
                                "ключ"};
    for (const auto& key : keys) {
        store->WriteText(key, key + "=v");
    }
    store->Flush();
    for (const auto& key : keys) {
        EXPECT_EQ(store->ReadText(key), key + "=v");
    }
    EXPECT_FALSE(store->HasKey("nul"));
}

TEST(PreferenceStore, OpenFailuresNameThePathAndTheReason) {
    TempDir dir;
    {
        // The data directory is a plain file.
        std::ofstream(dir.Path() / "file") << "x";
        try {
            PreferenceStore::Open(dir.Path() / "file");
            FAIL() << "opened a store inside a file";
        } catch (const PreferenceStoreError& error) {
            EXPECT_EQ(error.Location(), (dir.Path() / "file" / "prefs.sqlite3").string());
            EXPECT_NE(std::string(error.what()).find(error.Location()), std::string::npos);
            EXPECT_FALSE(error.Reason().empty());
        }
    }
    {
        // Something that is not a database sits where the store should be.
        std::filesystem::create_directories(dir.Path() / "junk");
        std::ofstream(dir.Path() / "junk" / "prefs.sqlite3") << std::string(4096, 'j');
        try {
            PreferenceStore::Open(dir.Path() / "junk");
            FAIL() << "opened a file that is not a database";
        } catch (const PreferenceStoreError& error) {
            EXPECT_NE(error.Reason().find("not a database"), std::string::npos) << error.what();
        }
    }
}

TEST(PreferenceStore, FallsBackToMemoryAndSaysWhy) {
    TempDir dir;
    std::ofstream(dir.Path() / "file") << "x";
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
