// Replaying authored demos as the demo routine does: success, its three errors, stalls, rules.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "play/rules/DemoReplay.h"
#include "tests/support/RiverLevels.h"

namespace Orlek::Tessaly {
namespace {

using namespace Testing;
using enum ObjectType;
using Rules::DemoFault;

std::vector<DemoStepId> Steps(std::vector<std::vector<int32_t>> indices) {
    std::vector<DemoStepId> steps;
    for (auto& step : indices) {
        steps.push_back(DemoStepId{std::move(step)});
    }
    return steps;
}

// Farmer 0, wolf 1, goat 2, cabbage 3. The farmer stays seated, so listing him again is a no-op.
const std::vector<std::vector<int32_t>> kFarmDemo{{0, 2}, {0}, {0, 1}, {0, 2}, {0, 3}, {0}, {0, 2}};

Rules::DemoVerdict Replay(const LevelMaster1Fields& level,
                          std::vector<std::vector<int32_t>> indices) {
    return Rules::ReplayDemo(Rules::MakeRiverLevel(LevelMaster1SO(level)),
                             Steps(std::move(indices)));
}

TEST(DemoReplay, TheFarmDemoWinsInSevenCrossings) {
    const auto verdict = Replay(WolfGoatCabbage(), kFarmDemo);
    EXPECT_TRUE(verdict.Solved()) << Rules::Describe(verdict);
    EXPECT_EQ(verdict.crossings, 7);
    EXPECT_EQ(verdict.unusedSteps, 0u);

    auto longer = kFarmDemo;
    longer.push_back({0});
    EXPECT_EQ(Replay(WolfGoatCabbage(), longer).unusedSteps, 1u);
    // Steps need not name the seated farmer at all.
    EXPECT_TRUE(Replay(WolfGoatCabbage(), {{0, 2}, {}, {1}, {2}, {3}, {}, {2}}).Solved());
}

struct FaultCase {
    std::string name;
    std::vector<std::vector<int32_t>> steps;
    DemoFault fault;
    std::size_t failedStep;
    std::string message;
};

void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.name;
}

class DemoFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(DemoFaults, StopAtTheFaultyStepWithTheGamesMessage) {
    const FaultCase& c = GetParam();
    const auto verdict = Replay(WolfGoatCabbage(), c.steps);
    EXPECT_EQ(verdict.fault, c.fault) << Rules::Describe(verdict);
    EXPECT_EQ(verdict.failedStep, c.failedStep);
    EXPECT_EQ(verdict.message, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Farm, DemoFaults,
    testing::Values(
        FaultCase{"TooFewSteps",
                  {kFarmDemo.begin(), kFarmDemo.end() - 1},
                  DemoFault::MissingStep,
                  6,
                  "Cannot find the next demo step!"},
        FaultCase{"NoSteps", {}, DemoFault::MissingStep, 0, "Cannot find the next demo step!"},
        FaultCase{"FarBank",
                  {{0, 2}, {0}, {0, 2}},
                  DemoFault::OtherBank,
                  2,
                  "Passenger is not at the same bank with the boat!"},
        FaultCase{"ThreeInTwoSeats",
                  {{0, 2, 1}},
                  DemoFault::BoatFull,
                  0,
                  "Boat cannot accept more passenger"},
        FaultCase{"NobodyRows", {{2}}, DemoFault::NoRower, 0, "We need boatman to row the boat!"},
        FaultCase{
            "GoatEatsCabbage", {{0, 1}}, DemoFault::RuleBroken, 0, "Goat will eat the cabbage."},
        // Out-of-range indices name nobody and are skipped.
        FaultCase{"OutOfRangeSkipped",
                  {{-1, 99, 0, 2}, {4}},
                  DemoFault::MissingStep,
                  2,
                  "Cannot find the next demo step!"}),
    [](const testing::TestParamInfo<FaultCase>& testCase) { return testCase.param.name; });

TEST(DemoReplay, ABrokenRuleNamesItsPlaceAndCharacters) {
    const auto verdict = Replay(WolfGoatCabbage(), {{0, 1}});
    ASSERT_EQ(verdict.fault, DemoFault::RuleBroken);
    EXPECT_EQ(verdict.failLocation, FailLocation::OriginalBank);
    EXPECT_EQ(verdict.highlighted, (std::vector<int>{2, 3}));
    EXPECT_EQ(verdict.crossings, 0);
    EXPECT_EQ(
        Rules::Describe(verdict),
        "fails at step 1: \"Goat will eat the cabbage.\" on the original bank (Goat 2, Cabbage 3)");
}

TEST(DemoReplay, ABoardingFaultNamesTheCharacter) {
    EXPECT_EQ(Rules::Describe(Replay(WolfGoatCabbage(), {{0, 2}, {0}, {0, 2}})),
              "fails at step 3: \"Passenger is not at the same bank with the boat!\" (Goat 2)");
}

// An index that names no character leaves an empty entry: skipped, and reported by step.
TEST(DemoReplay, AnIndexNamingNoCharacterIsSkippedAndReported) {
    const auto solved =
        Replay(WolfGoatCabbage(), {{0, 2}, {0, 9}, {0, 1}, {0, 2}, {0, 3}, {-1, 0}, {0, 2}});
    EXPECT_TRUE(solved.Solved());
    EXPECT_EQ(Rules::Describe(solved),
              "solved in 7 crossings; skipped: step 2: index 9, step 6: index -1 (names no "
              "character)");
    // Without the wolf (index 4 is past the cast) the demo no longer wins.
    const auto failed = Replay(WolfGoatCabbage(), {{0, 2}, {0}, {0, 4}});
    EXPECT_FALSE(failed.Solved());
    EXPECT_EQ(failed.emptyEntries, (std::vector<std::string>{"step 3: index 4"}));
}

TEST(DemoReplay, IndicesCountTheOriginalBankFirst) {
    // Cast order: goat (far bank), farmer, wolf. Index 0 is the farmer, 1 the wolf, 2 the goat.
    auto level = Level({{Goat, 0, false, 1, true}, {Farmer, 0, true}, {Wolf}}, {});
    const auto verdict = Replay(level, {{0, 1}, {0, 2}, {0}});
    EXPECT_TRUE(verdict.Solved()) << Rules::Describe(verdict);
    EXPECT_EQ(verdict.crossings, 3);
}

TEST(DemoReplay, ACharacterTakingNoSeatStillNeedsAFreeSeat) {
    auto level = Level({{Farmer, 0, true, 0}, {Wolf, 0, false, 0}, {Goat, 0, false, 0}}, {});
    const auto verdict = Replay(level, {{0, 1, 2}});
    EXPECT_EQ(verdict.fault, DemoFault::NoFreeSeat);
}

TEST(DemoReplay, ALandingCheckSeesTheSeatedFarmer) {
    // The cat must not be alone; the farmer stays seated on landing and keeps it company.
    auto level = Level({{Farmer, 0, true}, {Cat}}, {Rule(ConstraintType::Equal, {Cat}, "alone")});
    level.departureCheck = false;
    level.arrivalCheck = true;
    EXPECT_TRUE(Replay(level, {{0, 1}}).Solved());
}

}  // namespace
}  // namespace Orlek::Tessaly
