// The daily reward: the due test around the 08:00 turnover, the seven-day cycle, opening once
// per run after the tutorial, claiming, and the seconds it stores.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "data/DailyRewardMasterSO.h"
#include "data/GameStatic.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "flow/DailyRewardManager.h"
#include "flow/FlowEvents.h"
#include "flow/UnixTime.h"
#include "tests/support/UITestScene.h"
#include "ui/UIDailyReward.h"
#include "ui/UIRewardItem.h"

namespace Orlek::Tessaly::UITest {
namespace {

using namespace std::chrono;

// Checks when the daily reward falls due, when its popup opens and what a claim stores, under a
// device clock that the tests set. Start fixes the clock, then Build creates the scene and runs
// two frames, so a popup that opens by itself needs one frame more. Tests then act through events
// or item clicks and read the manager, the popup and the player record. The once-per-run mark in
// GameStatic outlives a scene load, so the fixture resets it around each test. The last test
// covers the conversion to seconds without this scene.
local_seconds At(int y, unsigned m, unsigned d, int h, int min = 0) {
    // local_days carries no time zone, so At(2027, 3, 1, 7, 30) is 07:30 on the wall clock
    // wherever the test runs.
    return local_days{year{y} / month{m} / day{d}} + hours{h} + minutes{min};
}

std::vector<RewardEntity> Table(int days) {
    std::vector<RewardEntity> rows;
    for (int i = 1; i <= days; ++i) {
        // The amounts differ by day, so a payout tells which row was used: 10 keys for day 1, 70
        // for day 7.
        rows.push_back({RewardType::Key, i * 10});
    }
    return rows;
}

class DailyRewardTest : public UIFixture {
protected:
    // The builder sets both again on each scene load, so after a reload they refer to the new
    // scene's objects.
    Engine::Ref<DailyRewardManager> manager;
    Engine::Ref<UIDailyReward> popup;

    void SetUp() override {
        UIFixture::SetUp();
        GameStatic::ResetForTests();
    }
    void TearDown() override {
        GameStatic::ResetForTests();
        UIFixture::TearDown();
    }

    /// A scene with the manager and a popup of seven days; the stored claim, if any, and the
    /// device clock are set before the manager starts.
    void Start(local_seconds now, int lastDay = 0, std::optional<local_seconds> claimedAt = {},
               bool tutorialDone = true, int tableSize = 7) {
        // The clock and the tutorial level must be set before Build, which copies the level into
        // the settings and already runs the manager's first frames.
        Engine::Device::SetLocalNow(now);
        tutorialLevel = 1;
        // The arguments are captured by value because the runtime keeps this builder and runs it
        // again on a later LoadScene, when Start has long returned. The record is filled in here
        // since Build creates userData just before the scene loads.
        Build([=, this](Engine::Scene& scene) {
            if (tutorialDone) {
                userData->SetFinishTutorial();
            }
            if (claimedAt) {
                userData->UpdateClaimDailyRewardData(
                    static_cast<int64_t>(Utils::GetUnixTime(*claimedAt)), lastDay);
            } else if (lastDay != 0) {
                // A day with no claim time, as the damaged record with day -3 needs.
                userData->UpdateClaimDailyRewardData(0, lastDay);
            }
            auto* p = Box(scene, "UIDailyReward", nullptr, {1080, 1920})
                          ->gameObject()
                          ->AddComponent<UIDailyReward>();
            for (int d = 1; d <= 7; ++d) {
                auto* item = Box(scene, "Day" + std::to_string(d), p->transform())
                                 ->gameObject()
                                 ->AddComponent<UIRewardItem>();
                item->dayNum = d;
                item->claimed = Box(scene, "Claimed", item->transform())->gameObject();
                item->lockIcon = Box(scene, "Lock", item->transform())->gameObject();
                item->getIndicator = Box(scene, "Indicator", item->transform())->gameObject();
            }
            // Hidden at first, so a popup that shows later was opened by the manager. The manager
            // sits on an object of its own and stays active meanwhile.
            p->gameObject()->SetActive(false);
            popup = p;
            auto* m = scene.CreateGameObject("DailyReward")->AddComponent<DailyRewardManager>();
            // The popup has seven items whatever the table size, so a size of 6 leaves day 7
            // without a row.
            m->rewardMaster = std::make_shared<DailyRewardMasterSO>(Table(tableSize));
            m->userData = userData;
            m->dailyRewardPopup = p;
            manager = m;
        });
    }

    // Days count from 1 and the list from 0: Day(4) reads element 3. d must lie in 1 to 7, as 0
    // would wrap to a huge index.
    UIRewardItem* Day(int d) const {
        return popup->RewardItems()[static_cast<size_t>(d - 1)].Get();
    }
};

struct DueCase {
    const char* name;
    int lastDay;
    std::optional<local_seconds> claimedAt;
    local_seconds now;
    bool due;
    int day;  ///< offered day when due, else the last claimed one
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const DueCase& c, std::ostream* os) {
    *os << c.name;
}

class DailyRewardDueTest : public DailyRewardTest, public ::testing::WithParamInterface<DueCase> {};

// Claiming day 2 on Monday at 09:00 leaves Tuesday 07:59 not due, with the number still 2; at
// 08:00 it is due and the number is 3. After day 7, or from a stored -3, the number is 1.
TEST_P(DailyRewardDueTest, DueTestAndDay) {
    const DueCase& c = GetParam();
    // With the tutorial unfinished the popup stays shut, so the manager is read before anything
    // has been offered or claimed.
    Start(c.now, c.lastDay, c.claimedAt, /*tutorialDone=*/false);
    EXPECT_EQ(manager->IsRewardAvailable(), c.due);
    EXPECT_EQ(manager->CurrentRewardNum(), c.day);
}

// 2027-03-01 is a Monday.
INSTANTIATE_TEST_SUITE_P(
    Turnover, DailyRewardDueTest,
    ::testing::Values(
        DueCase{"NeverClaimedAtSixIsDueAtOnce", 0, {}, At(2027, 3, 1, 6), true, 1},
        DueCase{"ClaimedAtSevenNotDueAtHalfPast", 1, At(2027, 3, 1, 7), At(2027, 3, 1, 7, 30),
                false, 1},
        DueCase{"ClaimedAtSevenDueFromEightSameDay", 1, At(2027, 3, 1, 7), At(2027, 3, 1, 8), true,
                2},
        DueCase{"MondayNineNotDueTuesday0759", 2, At(2027, 3, 1, 9), At(2027, 3, 2, 7, 59), false,
                2},
        DueCase{"MondayNineNotDueMondayEvening", 2, At(2027, 3, 1, 9), At(2027, 3, 1, 23, 59),
                false, 2},
        DueCase{"MondayNineDueTuesdayEight", 2, At(2027, 3, 1, 9), At(2027, 3, 2, 8), true, 3},
        DueCase{"TenDaysAwayLosesNoDay", 4, At(2027, 3, 1, 9), At(2027, 3, 11, 12), true, 5},
        DueCase{"AfterDaySevenTheCycleStartsAgain", 7, At(2027, 3, 1, 9), At(2027, 3, 2, 9), true,
                1},
        DueCase{"ClaimsAfter2038StillCompare", 3, At(2038, 6, 1, 9), At(2038, 6, 1, 20), false, 3},
        DueCase{"After2038TheNextDayIsDue", 3, At(2038, 6, 1, 9), At(2038, 6, 2, 8), true, 4},
        DueCase{"DamagedStoredDayStartsTheCycle", -3, {}, At(2027, 3, 1, 9), true, 1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(DailyRewardTest, OpensByItselfAFrameAfterStartAndClaimingPaysAndStores) {
    Start(At(2027, 3, 1, 6));
    // Build stepped the switch and the Start frame; the popup waited for one more frame.
    Step();
    ASSERT_TRUE(popup->IsShowing());
    EXPECT_TRUE(GameStatic::HasShowedDailyReward());
    EXPECT_TRUE(Day(1)->CanClaim());
    EXPECT_TRUE(Day(1)->getIndicator->activeSelf());
    EXPECT_FALSE(Day(2)->CanClaim());
    EXPECT_TRUE(Day(2)->lockIcon->activeSelf());

    Day(2)->OnItemClicked();  // a locked day: nothing
    EXPECT_EQ(gm->GetKeyNum(), 5);
    Day(1)->OnItemClicked();
    // The 5 keys that Build gives plus the 10 of day 1.
    EXPECT_EQ(gm->GetKeyNum(), 15);
    EXPECT_EQ(userData->GetLastRewardedDayNum(), 1);
    // The stored time comes from the device clock set in Start, not from the machine's clock.
    EXPECT_EQ(userData->GetLastTimeClaimDailyReward(),
              static_cast<int64_t>(Utils::GetUnixTime(At(2027, 3, 1, 6))));
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_FALSE(manager->IsRewardAvailable());

    // A second claim request changes nothing.
    Core::Event::EventManager::GetEventObject<ClaimDailyRewardEvent>()->Invoke();
    EXPECT_EQ(gm->GetKeyNum(), 15);
}

TEST_F(DailyRewardTest, OncePerRunHoweverItWasOpened) {
    Start(At(2027, 3, 1, 10));
    Step();
    ASSERT_TRUE(popup->IsShowing());
    popup->Hide();                         // closed unclaimed: still due
    runtime.scenes().LoadScene("UITest");  // the next level
    // One frame more than the first opening needed, so a second opening would have shown by now.
    Step(4);
    // The reward is still due, which rules out a claim as the reason for the closed popup.
    EXPECT_TRUE(manager->IsRewardAvailable());
    EXPECT_FALSE(popup->IsShowing()) << "it opened once this run already";
}

TEST_F(DailyRewardTest, BeforeTheTutorialOnlyTheSettingsRequestOpensIt) {
    Start(At(2027, 3, 1, 10), 0, {}, /*tutorialDone=*/false);
    Step(3);
    EXPECT_FALSE(popup->IsShowing());
    // The request skips the tutorial condition and opens the popup within the call, so no frame is
    // run before the checks.
    Core::Event::EventManager::GetEventObject<ShowDailyRewardEvent>()->Invoke();
    EXPECT_TRUE(popup->IsShowing());
    EXPECT_TRUE(Day(1)->CanClaim());
}

TEST_F(DailyRewardTest, FromSettingsWhenNothingIsDueShowsTheClaimedDaysAndNoOffer) {
    Start(At(2027, 3, 1, 10), 3, At(2027, 3, 1, 9));
    Step(3);
    EXPECT_FALSE(popup->IsShowing()) << "nothing due: it does not open by itself";
    Core::Event::EventManager::GetEventObject<ShowDailyRewardEvent>()->Invoke();
    ASSERT_TRUE(popup->IsShowing());
    for (int d = 1; d <= 7; ++d) {
        EXPECT_EQ(Day(d)->claimed->activeSelf(), d <= 3) << d;
        EXPECT_FALSE(Day(d)->CanClaim()) << d;
        EXPECT_FALSE(Day(d)->getIndicator->activeSelf()) << d;
    }
    // Later that run the turnover passes: the next request finds day 4 due.
    popup->Hide();
    // Only the clock moves; the scene is not rebuilt. The request must therefore work out afresh
    // what is due.
    Engine::Device::SetLocalNow(At(2027, 3, 2, 8));
    Core::Event::EventManager::GetEventObject<ShowDailyRewardEvent>()->Invoke();
    EXPECT_TRUE(Day(4)->CanClaim());
}

TEST_F(DailyRewardTest, AShortTableIsReportedAndNothingOpens) {
    std::vector<std::string> errors;
    // Set before Start so that errors from the very first frames are caught too. The sink writes
    // to a local vector, so it has to be removed before the test ends.
    Engine::Log::SetSink([&](Engine::LogLevel level, std::string_view text) {
        if (level == Engine::LogLevel::Error) {
            errors.emplace_back(text);
        }
    });
    Start(At(2027, 3, 1, 10), 0, {}, true, 6);
    Step(2);
    Engine::Log::SetSink({});
    EXPECT_FALSE(popup->IsShowing());
    // Comparing the whole list also fails on a repeated message or on any other error during the
    // four frames.
    EXPECT_EQ(errors, std::vector<std::string>{"Not enough reward master!!!"});
}

TEST(UnixTime, CountsFromTheLocalEpochAndRoundsHalvesToEven) {
    Engine::Runtime runtime;
    // Local 01:00 becomes second zero, so the hour is added to each time below.
    runtime.device().SetLocalEpoch(local_seconds{hours{1}});  // a zone an hour ahead
    using us = microseconds;
    EXPECT_EQ(Utils::GetUnixTime(local_time<us>{hours{1}}), 0.0);
    EXPECT_EQ(Utils::GetUnixTime(local_time<us>{hours{1} + milliseconds{500}}), 0.0);
    // 1.5 goes up to 2 while 0.5 and 2.5 go down to 0 and 2, the even neighbours. Rounding halves
    // up would give 1 and 3 for those two.
    EXPECT_EQ(Utils::GetUnixTime(local_time<us>{hours{1} + milliseconds{1500}}), 2.0);
    EXPECT_EQ(Utils::GetUnixTime(local_time<us>{hours{1} + milliseconds{2500}}), 2.0);
    EXPECT_EQ(Utils::GetUnixTime(local_time<us>{hours{1} + milliseconds{2501}}), 3.0);
    // Past the 32-bit end (2038-01-19 03:14:08 UTC) the count goes on.
    EXPECT_EQ(Utils::GetUnixTime(local_seconds{seconds{2147483648LL} + hours{1}}), 2147483648.0);
}

}  // namespace
}  // namespace Orlek::Tessaly::UITest
