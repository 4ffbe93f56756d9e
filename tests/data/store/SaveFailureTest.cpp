// A save that fails during play is never silent: the listener (the HUD) gets the player's notice
// with the reason in plain words, and the record stays pending until a later save gets through.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "data/GameSettingSO.h"
#include "data/LevelMaster1SO.h"
#include "data/store/LevelData1SO.h"
#include "data/store/SaveFailures.h"
#include "data/store/UserDataSO.h"
#include "engine/platform/PreferenceStore.h"
#include "tests/support/TempDir.h"

namespace Orlek::Tessaly {
namespace {

using Engine::PreferenceStore;

// Drives real record objects against a store file in a temporary directory and makes their writes
// fail, either through a lock held by a second connection or through a trigger that aborts
// inserts. The fixture registers a listener that collects notices in order, so tests can compare
// both wording and count. What reached the file is read back through a connection of its own.
class Notices : public SaveFailureListener {
public:
    void OnSaveFailed(const std::string& notice) override { heard.push_back(notice); }
    std::vector<std::string> heard;
};

class SaveFailure : public ::testing::Test {
protected:
    void SetUp() override { SetSaveFailureListener(&notices); }
    // Runs before the fixture's members are destroyed, so the registered pointer is withdrawn
    // while the listener still exists.
    void TearDown() override { ClearSaveFailureListener(&notices); }

    // Opens the store anew, so the answer comes from what was committed to the file and not from
    // values a record still holds in memory.
    std::optional<std::string> Stored(const std::string& key) {
        return PreferenceStore::Open(dir.Path())->ReadText(key);
    }

    Testing::TempDir dir;
    Notices notices;
    // The data version becomes part of the user record's key, which is why the tests look for
    // userData_7.
    std::shared_ptr<const GameSettingSO> settings = std::make_shared<const GameSettingSO>(
        GameSettingFields{.runningMode = RunningMode::Production, .dataVersion = "7"});
};

TEST_F(SaveFailure, ALockedStoreIsReportedAndTheSaveIsRetriedLater) {
    auto store = PreferenceStore::Open(dir.Path());
    UserDataSO user(settings, *store);
    user.LoadData(*settings);
    LevelData1SO level(std::make_shared<const LevelMaster1SO>(LevelMaster1Fields{.levelId = 1}),
                       *store);
    level.LoadData(*settings);

    auto holder = PreferenceStore::Open(dir.Path());
    holder->WriteText("held", "by another program");  // holds the write lock until its flush
    user.UpdateKeyValue(4);
    ASSERT_EQ(notices.heard.size(), 1u);
    EXPECT_EQ(notices.heard[0],
              "Progress could not be saved: another program is using the save file. Trying "
              "again at the next save.");
    EXPECT_TRUE(user.PersistentData().IsSavePending());
    EXPECT_EQ(user.GetKeyValue(), 4) << "the game plays on with the value in memory";
    // Ends the other connection's write transaction and so frees the lock; without it the next
    // save would meet the same failure.
    holder->Flush();

    // The next save of any record writes the pending one too.
    level.BuyHint();
    EXPECT_FALSE(user.PersistentData().IsSavePending());
    // Still one, because the retry that gets through adds no notice.
    EXPECT_EQ(notices.heard.size(), 1u);
    EXPECT_NE(Stored("userData_7").value_or("").find("\"keys\":4"), std::string::npos);
    EXPECT_NE(Stored("LevelData_1").value_or("").find("\"boughtHint\":true"), std::string::npos);
}

TEST_F(SaveFailure, AStoreThatRefusesWritesIsReportedOnEverySave) {
    {
        // Creates the prefs table on disk first, since a trigger can only be attached to a table
        // that exists.
        auto setup = PreferenceStore::Open(dir.Path());
        setup->WriteText("k", "v");
        setup->Flush();
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir.Path() / PreferenceStore::kFileName).c_str(), &db), SQLITE_OK);
    // The trigger is stored in the database file, so it also acts on the connection opened later
    // by the store under test.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TRIGGER refuse BEFORE INSERT ON prefs "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    auto store = PreferenceStore::Open(dir.Path());
    UserDataSO user(settings, *store);
    user.LoadData(*settings);
    user.ToggleSfx();
    user.ToggleMusic();
    // Two toggles make two failed saves and two equal notices: a repeated failure is not merged
    // with the one before it.
    EXPECT_EQ(notices.heard,
              (std::vector<std::string>(
                  2, "Progress could not be saved: the save file refused the change.")));
    EXPECT_FALSE(user.IsSfxOn());
    EXPECT_TRUE(user.PersistentData().IsSavePending());
    EXPECT_FALSE(Stored("userData_7").has_value());
}

TEST_F(SaveFailure, EachFailureHasItsOwnPlainWords) {
    using Engine::StoreFailure;
    EXPECT_EQ(SaveFailureNotice(StoreFailure::ReadOnly),
              "Progress could not be saved: the save file cannot be written.");
    EXPECT_EQ(SaveFailureNotice(StoreFailure::DiskFull),
              "Progress could not be saved: the disk is full.");
    EXPECT_EQ(SaveFailureNotice(StoreFailure::NotADatabase),
              "Progress could not be saved: the save file is damaged.");
}

}  // namespace
}  // namespace Orlek::Tessaly
