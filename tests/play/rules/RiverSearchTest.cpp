// Optimal crossings of the classic puzzles and of the rule interactions the level notes list.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "play/rules/DemoReplay.h"
#include "play/rules/RiverSearch.h"
#include "tests/support/RiverLevels.h"

namespace Orlek::Tessaly {
namespace {

using namespace Testing;
using Rules::SearchMode;
using enum ObjectType;

struct OptimumCase {
    std::string name;
    std::function<LevelMaster1Fields()> level;
    bool solvable;
    int optimum;
};

void PrintTo(const OptimumCase& c, std::ostream* out) {
    *out << c.name;
}

class ClassicOptimum : public testing::TestWithParam<OptimumCase> {};

TEST_P(ClassicOptimum, FreePlayFindsTheKnownOptimum) {
    const OptimumCase& c = GetParam();
    const auto river = Rules::MakeRiverLevel(LevelMaster1SO(c.level()));
    const auto result = Rules::FindOptimalSolution(river, SearchMode::FreePlay);
    EXPECT_EQ(result.solvable, c.solvable);
    EXPECT_EQ(result.crossings, c.optimum);
    EXPECT_EQ(result.solution.size(), static_cast<std::size_t>(c.optimum));
}

LevelMaster1Fields With(LevelMaster1Fields level, std::function<void(LevelMaster1Fields&)> change) {
    change(level);
    return level;
}

INSTANTIATE_TEST_SUITE_P(
    LevelNotes, ClassicOptimum,
    testing::Values(
        OptimumCase{"WolfGoatCabbage", WolfGoatCabbage, true, 7},
        OptimumCase{"CopsAndPrisonersBothBanks", CopsAndPrisoners, true, 11},
        OptimumCase{
            "CopsAndPrisonersDepartureOnly",
            [] { return With(CopsAndPrisoners(), [](auto& l) { l.arrivalCheck = false; }); }, true,
            9},
        OptimumCase{
            "CopsAndPrisonersArrivalOnly",
            [] { return With(CopsAndPrisoners(), [](auto& l) { l.departureCheck = false; }); },
            true, 9},
        OptimumCase{"CopsAndPrisonersBoatCheckChangesNothing",
                    [] { return With(CopsAndPrisoners(), [](auto& l) { l.onBoatCheck = true; }); },
                    true, 11},
        OptimumCase{"HeavyMan", HeavyMan, true, 5}, OptimumCase{"LonelyCat", LonelyCat, true, 5},
        // A Farmer in the arriving party protects nobody: the classic puzzle breaks.
        OptimumCase{"WolfGoatCabbageWithArrivalCheck",
                    [] { return With(WolfGoatCabbage(), [](auto& l) { l.arrivalCheck = true; }); },
                    false, 0},
        // With only the departure check a Weight rule limits the bank left behind.
        OptimumCase{"HeavyManDepartureOnly",
                    [] {
                        return With(HeavyMan(), [](auto& l) {
                            l.departureCheck = true;
                            l.onBoatCheck = false;
                        });
                    },
                    true, 3},
        // An empty Contain rule forbids every checked crossing.
        OptimumCase{"EmptyContainRule",
                    [] {
                        return With(WolfGoatCabbage(), [](auto& l) {
                            l.constraints = {Rule(ConstraintType::Contain, {})};
                        });
                    },
                    false, 0},
        // An empty Equal rule forbids leaving a checked bank empty, which the last crossing does.
        OptimumCase{"EmptyEqualRule",
                    [] {
                        return With(WolfGoatCabbage(), [](auto& l) {
                            l.constraints = {Rule(ConstraintType::Equal, {})};
                        });
                    },
                    false, 0},
        // Weight never limits boarding, and nobody rows: nothing can ever cross.
        OptimumCase{"NoRower",
                    [] {
                        return Level({{Wolf}, {Goat}}, {});
                    },
                    false, 0}),
    [](const testing::TestParamInfo<OptimumCase>& testCase) { return testCase.param.name; });

TEST(RiverSearch, DemoCannotUnseatAFarmerSoSomeLevelsHaveNoDemo) {
    // The weight puzzle with one child of kind Farmer: once he boards he never gets out.
    auto level = HeavyMan();
    level.charactersConfig[1].objectType = Farmer;
    const auto river = Rules::MakeRiverLevel(LevelMaster1SO(level));
    EXPECT_TRUE(Rules::FindOptimalSolution(river, SearchMode::FreePlay).solvable);
    EXPECT_FALSE(Rules::FindOptimalSolution(river, SearchMode::Demo).solvable);
}

TEST(RiverSearch, DemoSolutionsReplayAsDemos) {
    for (const auto& make : {WolfGoatCabbage, CopsAndPrisoners, HeavyMan, LonelyCat}) {
        auto fields = make();
        const auto river = Rules::MakeRiverLevel(LevelMaster1SO(fields));
        const auto demo = Rules::FindOptimalSolution(river, SearchMode::Demo);
        ASSERT_TRUE(demo.solvable);
        std::vector<DemoStepId> steps;
        for (const auto& aboard : demo.solution) {
            steps.push_back(DemoStepId{std::vector<int32_t>(aboard.begin(), aboard.end())});
        }
        const auto verdict = Rules::ReplayDemo(river, steps);
        EXPECT_TRUE(verdict.Solved()) << Rules::Describe(verdict);
        EXPECT_EQ(verdict.crossings, demo.crossings);
        EXPECT_EQ(verdict.unusedSteps, 0u);
    }
}

TEST(RiverSearch, InterchangeableCharactersAreCountedNotToldApart) {
    // Six characters in two classes: far fewer states than the 2 * 2^6 labelled positions.
    const auto river = Rules::MakeRiverLevel(LevelMaster1SO(CopsAndPrisoners()));
    const auto result = Rules::FindOptimalSolution(river, SearchMode::FreePlay);
    EXPECT_LE(result.statesExplored, 2u * 4u * 4u);
}

TEST(RiverSearch, KindsNoRuleNamesAreCountedTogether) {
    // The 14-character farm's seven riders are of seven kinds no rule names: one class of
    // counts 0 to 7 beside seven members of their own, not 2^7 positions; given weights of
    // their own they are told apart, and the optimum is the same.
    for (const SearchMode mode : {SearchMode::FreePlay, SearchMode::Demo}) {
        const auto joined =
            Rules::FindOptimalSolution(Rules::MakeRiverLevel(LevelMaster1SO(WideFarm(14))), mode);
        const auto apart = Rules::FindOptimalSolution(
            Rules::MakeRiverLevel(LevelMaster1SO(WideFarm(14, true))), mode);
        ASSERT_TRUE(joined.solvable);
        EXPECT_EQ(joined.crossings, apart.crossings);
        EXPECT_LE(joined.statesExplored, 2u * 128u * 8u * (mode == SearchMode::Demo ? 2u : 1u));
        EXPECT_GT(apart.statesExplored, 4 * joined.statesExplored);
    }
}

TEST(RiverSearch, DestinationStartersMustCrossToTheOriginalBank) {
    // The goat starts on the far bank and has to come over while the farmer ends across.
    auto level = Level({{Farmer, 0, true}, {Goat, 0, false, 1, true}}, {});
    const auto river = Rules::MakeRiverLevel(LevelMaster1SO(level));
    const auto result = Rules::FindOptimalSolution(river, SearchMode::FreePlay);
    ASSERT_TRUE(result.solvable);
    EXPECT_EQ(result.crossings, 3);  // over alone, back with the goat, over alone
}

TEST(RiverSearch, AFarmerRidingInFromTheFarBankIsOnNeitherBank) {
    // He started across, so he must not end there; seated in the boat he does not. One seat:
    // the rower crosses, the farmer rows over and back, and wins seated.
    auto level = Level({{Farmer, 0, true, 1, true}, {Passenger, 0, true}}, {}, 1);
    const auto river = Rules::MakeRiverLevel(LevelMaster1SO(level));
    EXPECT_EQ(Rules::FindOptimalSolution(river, SearchMode::FreePlay).crossings, 3);
    EXPECT_EQ(Rules::FindOptimalSolution(river, SearchMode::Demo).crossings, 3);
    // Farmer_1 steps out like everyone else, so nobody is left to bring the boat across.
    level.charactersConfig[0].objectType = Farmer_1;
    EXPECT_FALSE(Rules::FindOptimalSolution(Rules::MakeRiverLevel(LevelMaster1SO(level)),
                                            SearchMode::FreePlay)
                     .solvable);
}

TEST(RiverSearch, TooLargeASearchIsRefused) {
    LevelMaster1Fields level;
    level.slotNum = 2;
    level.charactersConfig.resize(Rules::kMaxSearchCast + 1);
    EXPECT_THROW(Rules::FindOptimalSolution(Rules::MakeRiverLevel(LevelMaster1SO(level)),
                                            SearchMode::FreePlay),
                 std::length_error);
    const auto farm = Rules::MakeRiverLevel(LevelMaster1SO(WolfGoatCabbage()));
    EXPECT_THROW(Rules::FindOptimalSolution(farm, SearchMode::FreePlay, 4), std::length_error);
}

}  // namespace
}  // namespace Orlek::Tessaly
