// The stored records through their owners: first run, old and bad records, running modes,
// exact stored texts and keys.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/GameSettingSO.h"
#include "data/LevelMaster1SO.h"
#include "data/store/LevelData1SO.h"
#include "data/store/LevelDataMainSO.h"
#include "data/store/UserDataSO.h"
#include "engine/platform/PreferenceStore.h"
#include "tests/support/TempDir.h"

namespace Orlek::Tessaly {
namespace {

using Engine::PreferenceStore;
using Testing::TempDir;

// Drives the player and level records through a real SQLite store in a temporary folder. The
// helpers build settings for a mode and version and levels that have just an id; tests then plant
// entries or let the owners save, load as start-up would, and compare the values in memory with
// the text a second connection reads. The initial key counts, 5 and 42 for publisher, differ from
// the constructed count of 1, so a key count shows which way a record was started.
std::shared_ptr<const GameSettingSO> Settings(RunningMode mode, std::string version = "7") {
    return std::make_shared<const GameSettingSO>(GameSettingFields{
        .runningMode = mode,
        .dataVersion = std::move(version),
        .initialKeyNum = 5,
        .initialKeyPublisher = 42,
    });
}

// The record saves through this store later on, so the store has to outlive it.
std::shared_ptr<LevelData1SO> Level(int id, PreferenceStore& store) {
    return std::make_shared<LevelData1SO>(
        std::make_shared<const LevelMaster1SO>(LevelMaster1Fields{.levelId = id}), store);
}

// Keeps the given order and repeated ids, which the current-level test depends on.
LevelDataMainSO Levels(std::vector<int> ids, PreferenceStore& store) {
    std::vector<std::shared_ptr<LevelData1SO>> list;
    for (const int id : ids) {
        list.push_back(Level(id, store));
    }
    return LevelDataMainSO(std::move(list));
}

class ProgressStore : public ::testing::Test {
protected:
    // Declared before the store, so it is destroyed after it: the database is closed before its
    // folder goes away.
    TempDir dir;
    std::unique_ptr<PreferenceStore> store = PreferenceStore::Open(dir.Path());

    // What another process would see: a fresh connection to the same file.
    std::optional<std::string> Stored(const std::string& key) {
        // Sees committed data alone, so a value found here proves that the owner's call saved it
        // without a flush by the test. A missing key gives no value.
        return PreferenceStore::Open(dir.Path())->ReadText(key);
    }
    bool StoreIsEmpty() {
        auto other = PreferenceStore::Open(dir.Path());
        // Covers just these four keys, so it suits tests with version "7" and levels 1 to 3.
        for (const char* key : {"userData_7", "LevelData_1", "LevelData_2", "LevelData_3"}) {
            if (other->HasKey(key)) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(ProgressStore, FirstRunStartsNewAndWritesNothingUntilTheFirstChange) {
    const auto settings = Settings(RunningMode::Production);
    UserDataSO user(settings, *store);
    LevelDataMainSO levels = Levels({1, 2, 3}, *store);
    user.LoadData(*settings);
    levels.LoadData(*settings);
    // The level list does not know the player's level, so the user data has to be loaded first and
    // its id handed over here.
    levels.SetCurrentLevelData(user.GetCurrentLevelId());

    EXPECT_EQ(user.GetCurrentLevelId(), 1);
    EXPECT_EQ(user.GetKeyValue(), 5);
    EXPECT_TRUE(user.IsSfxOn());
    EXPECT_TRUE(user.IsMusicOn());
    EXPECT_FALSE(user.IsFinishedTutorial());
    EXPECT_FALSE(user.ShouldShowBannerAds());
    EXPECT_EQ(levels.CurrLevelMaster().LevelId(), 1);
    // Level 1 alone starts open for a new player; the others wait as Locked.
    EXPECT_EQ(levels.ListLevelData()[0]->GetLevelStatus(), LevelStatus::Undone);
    EXPECT_EQ(levels.ListLevelData()[1]->GetLevelStatus(), LevelStatus::Locked);
    EXPECT_EQ(levels.ListLevelData()[2]->GetLevelStatus(), LevelStatus::Locked);
    EXPECT_TRUE(StoreIsEmpty());

    // The id is already 1, yet the setter saves, which brings the whole new record into the store
    // for the check below.
    user.SetCurrentLevelId(1);
    EXPECT_EQ(
        Stored("userData_7"),
        R"({"levelId":1,"keys":5,"sfxOn":true,"musicOn":true,"lastRewardedDay":0,)"
        R"("drLastClaimTime":0,"finishedTutorial":false,"showBannerAds":false,"maxLevelId":0})");
    // Saving the player leaves the level records alone.
    EXPECT_FALSE(store->HasKey("LevelData_1"));
}

TEST_F(ProgressStore, PublisherStartsWithPublisherKeysAndEveryLevelOpen) {
    const auto settings = Settings(RunningMode::Publisher);
    UserDataSO user(settings, *store);
    LevelDataMainSO levels = Levels({1, 2, 3}, *store);
    user.LoadData(*settings);
    levels.LoadData(*settings);
    EXPECT_EQ(user.GetKeyValue(), 42);
    // Publisher mode opens all three levels, where a production start opens just the first.
    for (const auto& level : levels.ListLevelData()) {
        EXPECT_EQ(level->GetLevelStatus(), LevelStatus::Undone) << level->LevelId();
    }
}

// Reading overwrites field by field: what is missing keeps the constructed value (not the reset
// value), and unknown names are ignored.
TEST_F(ProgressStore, OldPlayerRecordsKeepConstructedValuesForMissingFields) {
    struct Case {
        const char* stored;
        int keys;
        bool musicOn;
        int levelId;
    };
    const auto settings = Settings(RunningMode::Production);
    // A partial record is not a new player. The second row has no keys and loads 1, the
    // constructed count, not the 5 that Settings gives at a first start; its missing levels or
    // sounds are filled the same way.
    for (const Case c : {
             Case{R"({"levelId":4,"keys":9,"sfxOn":false})", 9, true, 4},
             Case{R"({"levelId":2,"musicOn":false})", 1, false, 2},
             Case{R"({})", 1, true, 1},
             Case{R"({"keys":3,"coins":77,"levelId":6,"extra":{"a":[1]}})", 3, true, 6},
         }) {
        store->WriteText("userData_7", c.stored);
        store->Flush();
        // A fresh owner for each row, so that a missing field cannot show a value from the row
        // before.
        UserDataSO user(settings, *store);
        user.LoadData(*settings);
        EXPECT_EQ(user.GetKeyValue(), c.keys) << c.stored;
        EXPECT_EQ(user.IsMusicOn(), c.musicOn) << c.stored;
        EXPECT_EQ(user.GetCurrentLevelId(), c.levelId) << c.stored;
        // Missing and unknown fields do not make a record corrupt, so no copy is set aside.
        EXPECT_FALSE(store->HasKey("userData_7.corrupt")) << c.stored;
    }
}

TEST_F(ProgressStore, KeysNeverGoBelowZeroOrWrap) {
    const auto settings = Settings(RunningMode::Production);
    UserDataSO user(settings, *store);
    user.LoadData(*settings);
    // 5 - 2 gives 3, and then 3 - 5 would be -2 but stops at 0.
    user.UpdateKeyValue(-2);
    EXPECT_EQ(user.GetKeyValue(), 3);
    user.UpdateKeyValue(-5);
    EXPECT_EQ(user.GetKeyValue(), 0);
    // The stored count has to be held at zero too, since a record with negative keys is rejected
    // when loaded.
    EXPECT_NE(Stored("userData_7")->find(R"("keys":0,)"), std::string::npos);
    user.UpdateKeyValue(INT32_MAX);
    // The count is already at the 32-bit maximum, so this second addition must stop there instead
    // of wrapping to a negative number.
    user.UpdateKeyValue(INT32_MAX);
    EXPECT_EQ(user.GetKeyValue(), INT32_MAX);
}

TEST_F(ProgressStore, ResetModeDeletesThePlayerRecordAndNeverWritesItWhileLevelsSave) {
    store->WriteText("userData_7", R"({"levelId":3,"keys":50})");
    store->WriteText("LevelData_2", R"({"id":2,"moveNum":11,"status":2})");
    store->Flush();

    const auto settings = Settings(RunningMode::Reset);
    UserDataSO user(settings, *store);
    LevelDataMainSO levels = Levels({1, 2}, *store);
    user.LoadData(*settings);
    levels.LoadData(*settings);
    // The stored 50 keys and level 3 are ignored, and the player starts new with 5 keys on level
    // 1.
    EXPECT_EQ(user.GetKeyValue(), 5);
    EXPECT_EQ(user.GetCurrentLevelId(), 1);
    EXPECT_FALSE(Stored("userData_7").has_value());

    // Four different changes, because each saves in the other modes and none may do so here.
    user.SetCurrentLevelId(2);
    user.UpdateKeyValue(10);
    user.SetFinishTutorial();
    user.ToggleMusic();
    EXPECT_FALSE(Stored("userData_7").has_value());

    // Reset mode touches the player record alone: the stored status 2 still loads as Done, and
    // buying a hint still saves.
    EXPECT_EQ(levels.ListLevelData()[1]->GetLevelStatus(), LevelStatus::Done);
    levels.ListLevelData()[0]->BuyHint();
    EXPECT_EQ(Stored("LevelData_1"),
              R"({"id":1,"moveNum":0,"status":1,"boughtHint":true,"boughtDemo":false})");
}

TEST_F(ProgressStore, DataVersionsKeepSeparatePlayerRecords) {
    const auto v1 = Settings(RunningMode::Production, "1");
    const auto v2 = Settings(RunningMode::Production, "2");
    {
        UserDataSO user(v1, *store);
        user.LoadData(*v1);
        user.SetCurrentLevelId(3);
    }
    UserDataSO user(v2, *store);
    user.LoadData(*v2);
    // The version is part of the key, so version 2 finds no record and starts on level 1, not on
    // the 3 saved under version 1.
    EXPECT_EQ(user.GetCurrentLevelId(), 1);
    user.SetMaxLevelId(2);
    EXPECT_NE(Stored("userData_1")->find(R"("levelId":3)"), std::string::npos);
    // maxLevelId is written last, so including the closing brace makes the match exact: 20 would
    // not pass.
    EXPECT_NE(Stored("userData_2")->find(R"("maxLevelId":2})"), std::string::npos);
}

TEST_F(ProgressStore, LevelRecordTextAndKey) {
    const auto settings = Settings(RunningMode::Production);
    LevelDataMainSO levels = Levels({3, 12}, *store);
    levels.LoadData(*settings);
    LevelData1SO& three = *levels.ListLevelData()[0];
    three.UpdateLevelStatus(LevelStatus::Done);
    three.UpdateMoveNum(9);
    EXPECT_FALSE(store->HasKey("LevelData_3")) << "the in-memory updates must not save";
    // Buying saves the whole record, so the status and move count changed above are stored along
    // with it.
    three.BuyDemo();
    EXPECT_EQ(Stored("LevelData_3"),
              R"({"id":3,"moveNum":9,"status":2,"boughtHint":false,"boughtDemo":true})");
    // Saving an untouched record writes it as well, with status 0 for Locked. The key comes from
    // the level id, not from its position in the list.
    levels.ListLevelData()[1]->SaveData();
    EXPECT_EQ(Stored("LevelData_12"),
              R"({"id":12,"moveNum":0,"status":0,"boughtHint":false,"boughtDemo":false})");
}

// The record keeps the latest win's moves, exactly as stored; the fewest of all wins is kept
// beside it for the level list, survives a restart and ignores a bad entry.
TEST_F(ProgressStore, TheRecordKeepsTheLatestWinAndTheFewestMovesAreKeptBeside) {
    const auto settings = Settings(RunningMode::Production);
    // moves is what the record must show after the win, and best is the minimum so far: after 11
    // and 9, a win in 13 stores 13 but leaves the best at 9.
    struct Win {
        int moves;
        int best;
    };
    {
        LevelDataMainSO levels = Levels({3}, *store);
        levels.LoadData(*settings);
        LevelData1SO& three = *levels.ListLevelData()[0];
        // Zero stands for "no best yet", which is why a stored 0 is not accepted as a best further
        // down.
        EXPECT_EQ(three.BestMoveNum(), 0) << "never won";
        for (const Win& win : {Win{11, 11}, Win{9, 9}, Win{13, 9}, Win{7, 7}, Win{8, 7}}) {
            three.UpdateLevelStatus(LevelStatus::Done);
            three.UpdateMoveNum(win.moves);
            three.SaveData();
            EXPECT_EQ(three.BestMoveNum(), win.best) << win.moves;
            EXPECT_EQ(Stored("LevelData_3"),
                      R"({"id":3,"moveNum":)" + std::to_string(win.moves) +
                          R"(,"status":2,"boughtHint":false,"boughtDemo":false})");
        }
    }
    {
        // A new connection and new records carry nothing over from memory, so the 7 has to come
        // from the file.
        auto again = PreferenceStore::Open(dir.Path());
        LevelDataMainSO levels = Levels({3}, *again);
        levels.LoadData(*settings);
        EXPECT_EQ(levels.ListLevelData()[0]->BestMoveNum(), 7) << "after a restart";
    }
    // Whatever else sits under the key is ignored: the record's own count shows.
    for (const char* bad : {"seven", "-2", "0", "4294967296"}) {
        // "seven" is stored as text and the rest as integers, to cover a wrong type as well as a
        // wrong range. 4294967296 is 2 to the 32nd and would become 0 if cut to 32 bits.
        if (std::string(bad) == "seven") {
            store->WriteText("LevelBest_3", bad);
        } else {
            store->WriteInt("LevelBest_3", std::stoll(bad));
        }
        store->Flush();
        LevelDataMainSO levels = Levels({3}, *store);
        levels.LoadData(*settings);
        // 8 is the latest win's count from the record, used when the separate best cannot be.
        EXPECT_EQ(levels.ListLevelData()[0]->BestMoveNum(), 8) << bad;
    }
    // Neither a skipped level (Done, never played to a win) nor a new record has a best, and a
    // level whose record is gone drops the stale one.
    store->WriteInt("LevelBest_3", 5);
    // The best of 5 is left without its record, so the level loads as new and must not inherit it.
    store->Delete("LevelData_3");
    store->Flush();
    LevelDataMainSO levels = Levels({3}, *store);
    levels.LoadData(*settings);
    LevelData1SO& fresh = *levels.ListLevelData()[0];
    fresh.UpdateLevelStatus(LevelStatus::Done);
    fresh.SaveData();
    EXPECT_EQ(fresh.BestMoveNum(), 0);
    // Ignoring the stale value in memory is not enough; it has to leave the store, or a later
    // start could pick it up.
    EXPECT_FALSE(store->HasKey("LevelBest_3"));
}

TEST_F(ProgressStore, CurrentLevelFollowsKnownIdsOnly) {
    // Id 5 is listed at positions 1 and 3, and selecting it must give the first.
    LevelDataMainSO levels = Levels({1, 5, 2, 5}, *store);
    EXPECT_EQ(levels.CurrLevelIndex(), 0u);
    levels.SetCurrentLevelData(5);
    EXPECT_EQ(levels.CurrLevelIndex(), 1u);
    // An unknown id leaves the selection where it was, on level 5, instead of falling back to the
    // start.
    levels.SetCurrentLevelData(99);
    EXPECT_EQ(levels.CurrLevelMaster().LevelId(), 5);
    levels.SetCurrentLevelData(2);
    EXPECT_EQ(levels.CurrLevelIndex(), 2u);

    const LevelDataMainSO empty;
    // With no levels there is nothing to return, so the call throws instead of reading past the
    // end of the list.
    EXPECT_THROW(empty.CurrLevelMaster(), std::out_of_range);
}

// Runs one statement on the database file, as another program (or a damaged disk) might.
void RunSql(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The key of the n-th kept copy (1-based): KEY.corrupt, KEY.corrupt.2, ...
std::string CopyKey(const std::string& key, int n) {
    // For userData_7, n = 1 gives userData_7.corrupt and n = 3 gives userData_7.corrupt.3; the
    // first copy carries no number.
    return key + ".corrupt" + (n == 1 ? "" : "." + std::to_string(n));
}

// A stored entry that is not a valid record (bad text, wrong types, values outside the game's
// range) loads as new; each bad entry is kept aside under its own numbered copy.
TEST_F(ProgressStore, CorruptRecordsLoadAsNewAndAreKeptAside) {
    const auto settings = Settings(RunningMode::Production);
    // Goes up by one for each bad entry, so a load that kept no copy, or two, would break the
    // match for the rows after it.
    int copies = 0;
    // The rows go from broken text through JSON that is not an object and wrong types to values
    // out of range. A fraction such as 1.5 is refused, not rounded, and 4294967296 would turn into
    // 0 keys if it were cut to 32 bits.
    for (const char* bad :
         {"not json", R"({"levelId":2,)", "[1,2]", "null", R"({"keys":"many"})", R"({"keys":1.5})",
          R"({"sfxOn":1})", R"({"keys":4294967296})", R"({"keys":-5})", R"({"lastRewardedDay":8})",
          R"({"lastRewardedDay":100})", R"({"lastRewardedDay":-1})", R"({"levelId":0})",
          R"({"maxLevelId":-3})"}) {
        store->WriteText("userData_7", bad);
        store->Flush();
        UserDataSO user(settings, *store);
        user.LoadData(*settings);
        // One bad field rejects the whole record: the player gets the 5 keys of a new start, not
        // the constructed 1 that a merely missing field would leave.
        EXPECT_EQ(user.GetKeyValue(), 5) << bad;
        EXPECT_TRUE(user.IsSfxOn()) << bad;
        EXPECT_EQ(Stored(CopyKey("userData_7", ++copies)), bad);
        // The original entry is removed once copied, so the next start is a plain first run and
        // does not meet the same bad text again.
        EXPECT_FALSE(Stored("userData_7").has_value()) << bad;
    }
    EXPECT_EQ(Stored(CopyKey("userData_7", 1)), "not json") << "earlier copies stay";
    // Copies are numbered separately for each key, so the level record starts again at its first
    // copy.
    copies = 0;
    // The ids 3 and 1 are well formed but belong to other levels: a record under LevelData_2 has
    // to carry id 2 if it carries one. Status 3 lies past Done, which is 2.
    for (const char* bad : {R"({"id":2,"status":3})", R"({"status":-1})", R"({"boughtDemo":"yes"})",
                            R"({"id":3})", R"({"id":1})", R"({"moveNum":-5})"}) {
        store->WriteText("LevelData_2", bad);
        store->Flush();
        LevelDataMainSO levels = Levels({2}, *store);
        levels.LoadData(*settings);
        EXPECT_EQ(levels.CurrLevelMaster().GetLevelStatus(), LevelStatus::Locked) << bad;
        EXPECT_FALSE(levels.CurrLevelMaster().HasBoughtDemo()) << bad;
        EXPECT_EQ(Stored(CopyKey("LevelData_2", ++copies)), bad);
    }
}

// Values that are not text at all are kept too, as text.
TEST_F(ProgressStore, EntriesThatAreNotTextAreKeptAsText) {
    const auto settings = Settings(RunningMode::Production);
    // The kept text is the value as an SQL literal, so the type stays visible: the bytes 00 ff 7b
    // become X'00FF7B', and the zero byte does not cut the text short.
    struct Case {
        const char* sql;
        const char* kept;
    } const cases[] = {
        {"INSERT OR REPLACE INTO prefs VALUES('LevelData_2', 17)", "17"},
        {"INSERT OR REPLACE INTO prefs VALUES('LevelData_2', 2.5)", "2.5"},
        {"INSERT OR REPLACE INTO prefs VALUES('LevelData_2', x'00ff7b')", "X'00FF7B'"},
        {"INSERT OR REPLACE INTO prefs VALUES('LevelData_2', NULL)", "NULL"},
    };
    int copies = 0;
    for (const Case& c : cases) {
        // Closes the fixture's connection before the statement runs on the file; the Open below
        // then starts from what is really stored.
        store.reset();
        RunSql(dir.Path() / PreferenceStore::kFileName, c.sql);
        store = PreferenceStore::Open(dir.Path());
        LevelDataMainSO levels = Levels({2}, *store);
        levels.LoadData(*settings);
        EXPECT_EQ(levels.CurrLevelMaster().GetLevelStatus(), LevelStatus::Locked) << c.sql;
        // The row with NULL counts as an entry, not as a missing key, and so gets its copy like
        // the others.
        EXPECT_EQ(Stored(CopyKey("LevelData_2", ++copies)), c.kept) << c.sql;
        EXPECT_FALSE(store->HasKey("LevelData_2")) << c.sql;
    }
}

TEST_F(ProgressStore, AClaimTimePastJanuary2038IsStoredAndLoadedWhole) {
    const auto settings = Settings(RunningMode::Production);
    // Cut to 32 signed bits, this would turn into -192522496.
    constexpr int64_t kYear2100 = 4102444800;  // beyond the 32-bit count of seconds
    {
        UserDataSO user(settings, *store);
        user.LoadData(*settings);
        user.UpdateClaimDailyRewardData(kYear2100, 5);
    }
    // Loading through a second connection shows that the full value reached the file and not just
    // the first owner's memory.
    auto other = PreferenceStore::Open(dir.Path());
    UserDataSO user(settings, *other);
    user.LoadData(*settings);
    EXPECT_EQ(user.GetLastTimeClaimDailyReward(), kYear2100);
    EXPECT_EQ(user.GetLastRewardedDayNum(), 5);
}

TEST_F(ProgressStore, SavedRecordsLoadBackInANewProcess) {
    const auto settings = Settings(RunningMode::Production);
    {
        UserDataSO user(settings, *store);
        user.LoadData(*settings);
        // Three kinds of change, each of which saves on its own; nothing here flushes the store.
        user.UpdateClaimDailyRewardData(1700000000, 3);
        user.ToggleSfx();
        user.SetShowBannerAds();
    }
    auto other = PreferenceStore::Open(dir.Path());
    UserDataSO user(settings, *other);
    user.LoadData(*settings);
    EXPECT_EQ(user.GetLastTimeClaimDailyReward(), 1700000000);
    EXPECT_EQ(user.GetLastRewardedDayNum(), 3);
    EXPECT_FALSE(user.IsSfxOn());
    EXPECT_TRUE(user.ShouldShowBannerAds());
    // The key count was never changed, yet it was saved with the rest of the record. Had it been
    // left out, loading would give the constructed 1.
    EXPECT_EQ(user.GetKeyValue(), 5);
}

// Another process holding the database makes saves fail: the game keeps its values in memory,
// the store says what went wrong, and the next save after the lock is gone works again.
TEST_F(ProgressStore, FailedSavesKeepPlayingAndRecover) {
    const auto settings = Settings(RunningMode::Production);
    // Waits 0 ms for a lock, so the two saves below fail immediately.
    auto impatient = PreferenceStore::Open(dir.Path(), std::chrono::milliseconds(0));
    UserDataSO user(settings, *impatient);
    user.LoadData(*settings);

    auto holder = PreferenceStore::Open(dir.Path());
    holder->WriteText("held", "by another process");  // holds the write lock until its flush
    // Both setters return normally although their saves fail, and the 5 initial keys become 7 in
    // memory.
    user.SetCurrentLevelId(4);
    user.UpdateKeyValue(2);
    EXPECT_EQ(user.GetCurrentLevelId(), 4);
    EXPECT_EQ(user.GetKeyValue(), 7);
    // The error has to name the database file as well as the reason, so a report can be traced to
    // the right place.
    EXPECT_NE(impatient->LastError().find((dir.Path() / "prefs.sqlite3").string()),
              std::string::npos)
        << impatient->LastError();
    EXPECT_NE(impatient->LastError().find("locked"), std::string::npos) << impatient->LastError();
    // Releases the lock; until then the next save would fail like the two before it.
    holder->Flush();

    user.ToggleSfx();
    // Each save writes the complete record, so this one also stores level 4 and the 7 keys whose
    // own saves were lost.
    EXPECT_NE(Stored("userData_7")->find(R"({"levelId":4,"keys":7,"sfxOn":false,)"),
              std::string::npos);
}

// A damaged database: the record cannot be read, and the game plays on in memory with the
// constructed values, reporting the damage instead of crashing.
TEST_F(ProgressStore, DamagedDatabasePlaysOnInMemory) {
    const auto settings = Settings(RunningMode::Production);
    store->WriteText("userData_7", R"({"levelId":3,"keys":40})");
    store->Flush();
    // Closes the database before its file is overwritten, so the damage does not compete with an
    // open connection.
    store.reset();
    {
        // Page 2 holds the table; scribble over it.
        std::fstream file(dir.Path() / "prefs.sqlite3",
                          std::ios::in | std::ios::out | std::ios::binary);
        // SQLite numbers pages from 1, so with 4096-byte pages the second begins at this offset.
        // The first page, which holds the file header, stays whole and the file is still
        // recognised as a database.
        file.seekp(4096);
        file << std::string(4096, '\x5a');
    }
    store = PreferenceStore::Open(dir.Path());
    UserDataSO user(settings, *store);
    user.LoadData(*settings);
    EXPECT_FALSE(store->LastError().empty());
    // An unreadable record is not treated as a missing one: the count is the constructed 1, not
    // the 5 of a first start.
    EXPECT_EQ(user.GetKeyValue(), 1);
    user.UpdateKeyValue(5);
    // 1 + 5 gives 6 in memory, even though the change cannot be saved.
    EXPECT_EQ(user.GetKeyValue(), 6);
    EXPECT_FALSE(store->LastError().find("malformed") == std::string::npos) << store->LastError();
}

}  // namespace
}  // namespace Orlek::Tessaly
