// The checker's verdict on whole levels: what passes and each way a level can fail.
#include <gtest/gtest.h>

#include "play/rules/LevelCheck.h"
#include "tests/support/RiverLevels.h"

namespace Orlek::Tessaly {
namespace {

using namespace Testing;
using enum ObjectType;

// Runs whole levels through the checker, mostly by changing one thing in a farm level whose
// optimum is 7: the authored number, the demo or the landing check. FarmLevel builds that base,
// and its levelId of 1 shows up again in the summary and in the suggested solve command. One
// further level can be won in free play but by no demo.
LevelMaster1Fields FarmLevel(int optimal, std::vector<std::vector<int32_t>> demo) {
    auto level = WolfGoatCabbage();
    level.levelId = 1;
    level.optimalMoveNum = optimal;
    for (auto& step : demo) {
        level.demoStepIds.push_back(DemoStepId{std::move(step)});
    }
    return level;
}

const std::vector<std::vector<int32_t>> kFarmWin{{0, 2}, {0}, {0, 1}, {0, 2}, {0, 3}, {0}, {0, 2}};

TEST(LevelCheck, ASoundLevelPasses) {
    const auto check = Rules::CheckLevel(LevelMaster1SO(FarmLevel(7, kFarmWin)));
    EXPECT_TRUE(check.Passed()) << check.Summary();
    EXPECT_EQ(check.optimum, 7);
    EXPECT_GT(check.statesExplored, 0u);
    // The 35 characters stop right after "dem", so the wording that follows is not pinned.
    EXPECT_EQ(check.Summary().substr(0, 35), "level 1: optimum 7, authored 7, dem");
}

TEST(LevelCheck, EachFaultIsNamed) {
    // The demo is held against the computed optimum, not the authored 8, so its seven crossings
    // raise no second problem.
    const auto wrongOptimum = Rules::CheckLevel(LevelMaster1SO(FarmLevel(8, kFarmWin)));
    EXPECT_EQ(wrongOptimum.Problems(),
              std::vector<std::string>{"optimalMoveNum is 8 but the optimum is 7"});

    const auto failingDemo = Rules::CheckLevel(LevelMaster1SO(FarmLevel(7, {{0, 1}})));
    ASSERT_EQ(failingDemo.Problems().size(), 2u);
    EXPECT_EQ(failingDemo.Problems()[0],
              "demo fails at step 1: \"Goat will eat the cabbage.\" on the original bank "
              "(Goat 2, Cabbage 3)");

    // Eleven crossings win too, but a demo longer than the optimum is refused.
    auto longDemo = kFarmWin;
    // Each insert takes the goat back and over again after the first crossing, which restores the
    // same position: 7 + 2 + 2 = 11.
    longDemo.insert(longDemo.begin() + 1, {{0, 2}, {0, 2}});
    longDemo.insert(longDemo.begin() + 1, {{0, 2}, {0, 2}});
    const auto tooLong = Rules::CheckLevel(LevelMaster1SO(FarmLevel(7, longDemo)));
    EXPECT_EQ(tooLong.Problems(),
              (std::vector<std::string>{"demo takes 11 crossings, the optimum is 7",
                                        "an optimal demo exists: tessaly-levels --solve 1"}));

    auto unsolvable = FarmLevel(7, kFarmWin);
    // Landing judges the bank and the boat together, and a win gathers the whole cast on one bank,
    // which the farm rules refuse.
    unsolvable.arrivalCheck = true;
    const auto noWay = Rules::CheckLevel(LevelMaster1SO(unsolvable));
    EXPECT_FALSE(noWay.optimum);
    EXPECT_EQ(noWay.Problems().front(), "unsolvable");
    EXPECT_NE(noWay.Summary().find("unsolvable, authored 7"), std::string::npos);
}

TEST(LevelCheck, SaysWhenNoDemoCanWin) {
    auto level = HeavyMan();
    level.charactersConfig[1].objectType = Farmer;
    level.optimalMoveNum = 5;
    const auto check = Rules::CheckLevel(LevelMaster1SO(level));
    EXPECT_EQ(check.optimum, 5);
    // bestDemo is set although no demo wins, so its presence alone does not promise a winning one.
    ASSERT_TRUE(check.bestDemo);
    EXPECT_EQ(check.Problems().back(),
              "no demo can win this level (a Farmer who boards never gets out)");
}

TEST(LevelCheck, DemoStepsAreWrittenAsContent) {
    EXPECT_EQ(Rules::DemoStepsJson({{0, 2}, {0}}),
              "[{\"boardingPassengersIndex\":[0,2]},{\"boardingPassengersIndex\":[0]}]");
}

}  // namespace
}  // namespace Orlek::Tessaly
