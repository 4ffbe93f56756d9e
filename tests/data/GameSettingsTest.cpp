// Settings defaults (what a level sees where nothing is authored), mode tests, process flags.
#include <gtest/gtest.h>

#include "data/GameSettingSO.h"
#include "data/GameStatic.h"
#include "data/RunningModeChecks.h"

namespace Orlek::Tessaly {
namespace {

// Checks a settings record built with no fields, then the mode tests on records that set nothing
// but the mode, then the flags in GameStatic. The records are local to each test, but the flags
// belong to the whole process, so their test resets them before it starts and again when it ends.
TEST(GameSettings, NewRecordDefaults) {
    const GameSettingSO s;
    EXPECT_EQ(s.RunningMode(), RunningMode::Reset);
    EXPECT_EQ(s.DataVersion(), "");
    EXPECT_EQ(s.BoatSpeed(), 0.0f);
    EXPECT_EQ(s.TimeStartShowInters(), 30);
    EXPECT_EQ(s.TimeStepShowInters(), 30);
    EXPECT_EQ(s.RewardedKeyNum(), 1);
    EXPECT_EQ(s.SuggestHintInterval(), 0.0f);
    EXPECT_EQ(s.SuggestRewardedHintTimeCountdown(), 10.0f);
    EXPECT_EQ(s.SuggestRewardedHintNumForEachLevel(), 1);
    EXPECT_EQ(s.SuggestRewardedHintRatioForNextShow(), 2.0f);
    EXPECT_EQ(s.SuggestRewardedHintForNumOfFailPopup(), 3);
    EXPECT_EQ(s.SuggestRewardedHintForMoveTimes(), 2.0f);
    EXPECT_EQ(s.SuggestRewardedHintAfterTime(), 60.0f);
}

TEST(GameSettings, EachModeAnswersExactlyOneTest) {
    struct Case {
        RunningMode mode;
        bool reset, publisher, production;
    };
    // Development answers false to all three, so code must not take "neither reset nor publisher"
    // to mean production.
    for (const Case c : {Case{RunningMode::Reset, true, false, false},
                         Case{RunningMode::Development, false, false, false},
                         Case{RunningMode::Publisher, false, true, false},
                         Case{RunningMode::Production, false, false, true}}) {
        const GameSettingSO s(GameSettingFields{.runningMode = c.mode});
        EXPECT_EQ(Utils::IsResetMode(s), c.reset);
        EXPECT_EQ(Utils::IsPublisherMode(s), c.publisher);
        EXPECT_EQ(Utils::IsProductionMode(s), c.production);
    }
}

TEST(GameStatic, FlagsStartFalseAndStaySet) {
    GameStatic::ResetForTests();
    EXPECT_FALSE(GameStatic::IsUnlockedAll());
    EXPECT_FALSE(GameStatic::HasShowedDailyReward());
    GameStatic::EnableUnlockAll();
    // The second call shows that enabling sets the flag and does not toggle it.
    GameStatic::EnableUnlockAll();
    EXPECT_TRUE(GameStatic::IsUnlockedAll());
    // The two flags are independent: unlocking everything must not mark the daily reward as shown.
    EXPECT_FALSE(GameStatic::HasShowedDailyReward());
    GameStatic::OnShowedDailyReward();
    EXPECT_TRUE(GameStatic::HasShowedDailyReward());
    // Without this, later tests in the same process would start with both flags set.
    GameStatic::ResetForTests();
}

}  // namespace
}  // namespace Orlek::Tessaly
