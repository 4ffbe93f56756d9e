// The search against the slower one it replaced (kept with the benchmarks): on every shipped
// level and on made-up ones it must give the same answer. Where it tells apart only the kinds
// the reference does, it must also find the same path, explore the same states in the same order
// and fail with the same message; where it joins kinds no rule names, it explores fewer states
// (so it may finish where the reference gives up) and its path must still win in as few
// crossings (on the shipped levels, the same path).
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/rules/ReferenceRiverSearch.h"
#include "data/content/ContentLoader.h"
#include "play/rules/DemoReplay.h"
#include "play/rules/RiverSearch.h"
#include "tests/support/RiverLevels.h"
#include "tests/support/RiverPaths.h"

namespace Orlek::Tessaly {
namespace {

using namespace Testing;
using Rules::SearchMode;
using enum ObjectType;

struct Outcome {
    Rules::SearchResult result;
    std::optional<std::string> error;
};

template <auto Find>
Outcome Run(const Rules::RiverLevel& level, SearchMode mode, std::size_t maxStates) {
    Outcome outcome;
    try {
        outcome.result = Find(level, mode, maxStates);
    } catch (const std::length_error& e) {
        outcome.error = e.what();
    }
    return outcome;
}

// Whether the search joins characters the reference tells apart.
enum class Joins { Nobody, Some, Unknown };

// The path must win the level, in free play or as the demo routine plays it.
void ExpectWinningPath(const Rules::RiverLevel& level, SearchMode mode,
                       const Rules::SearchResult& result, const std::string& label) {
    if (mode == SearchMode::FreePlay) {
        EXPECT_EQ(FreePlayPathFault(level, result.solution), std::nullopt) << label;
        return;
    }
    std::vector<DemoStepId> steps;
    for (const auto& aboard : result.solution) {
        steps.push_back(DemoStepId{std::vector<int32_t>(aboard.begin(), aboard.end())});
    }
    const auto verdict = Rules::ReplayDemo(level, steps);
    EXPECT_TRUE(verdict.Solved()) << label << ": " << Rules::Describe(verdict);
    EXPECT_EQ(verdict.crossings, result.crossings) << label;
}

void ExpectSameAsReference(const Rules::RiverLevel& level, const std::string& name,
                           std::size_t maxStates = Rules::kMaxSearchStates,
                           Joins joins = Joins::Unknown, bool samePath = false) {
    for (const SearchMode mode : {SearchMode::FreePlay, SearchMode::Demo}) {
        const std::string label = name + (mode == SearchMode::Demo ? " (demo)" : " (free play)");
        const Outcome found = Run<&Rules::FindOptimalSolution>(level, mode, maxStates);
        const Outcome expected =
            Run<&Rules::Reference::FindOptimalSolution>(level, mode, maxStates);
        // With fewer states it may finish where the reference gave up, never the other way.
        if (found.error || joins == Joins::Nobody) {
            ASSERT_EQ(found.error, expected.error) << label;
        }
        if (found.error || expected.error) {
            continue;
        }
        if (joins == Joins::Nobody ||
            (joins == Joins::Unknown &&
             found.result.statesExplored == expected.result.statesExplored)) {
            EXPECT_EQ(found.result.statesExplored, expected.result.statesExplored) << label;
            EXPECT_EQ(found.result.solution, expected.result.solution) << label;
        } else {
            EXPECT_LT(found.result.statesExplored, expected.result.statesExplored) << label;
            if (samePath) {
                EXPECT_EQ(found.result.solution, expected.result.solution) << label;
            }
        }
        EXPECT_EQ(found.result.solvable, expected.result.solvable) << label;
        EXPECT_EQ(found.result.crossings, expected.result.crossings) << label;
        if (found.result.solvable) {
            ExpectWinningPath(level, mode, found.result, label);
        }
    }
}

TEST(RiverSearchReference, SameResultsOnEveryShippedLevel) {
    const GameContent content = LoadContent(std::string(TESSALY_SOURCE_DIR) + "/content");
    ASSERT_FALSE(content.levels.empty());
    for (const auto& [id, level] : content.levels) {
        // The levels play their optimal paths in the interface tests: those stay the same.
        ExpectSameAsReference(Rules::MakeRiverLevel(*level), "level " + std::to_string(id),
                              Rules::kMaxSearchStates, Joins::Unknown, true);
    }
}

LevelMaster1Fields WithChecks(LevelMaster1Fields level, bool departure, bool onBoat, bool arrival) {
    level.departureCheck = departure;
    level.onBoatCheck = onBoat;
    level.arrivalCheck = arrival;
    return level;
}

// Many interchangeable characters: the dense index would not fit, so the hashed set is used.
LevelMaster1Fields Crowd(int goats, int farmers) {
    LevelMaster1Fields level =
        Level({{Wolf}}, {Rule(ConstraintType::Contain, {Wolf, Goat, Goat})}, 3);
    for (int i = 0; i < goats + farmers; ++i) {
        CharacterConfig config;
        config.objectType = i < farmers ? Farmer : Goat;
        config.canRow = i < farmers;
        config.onDestination = i % 5 == 4;
        level.charactersConfig.push_back(config);
    }
    return level;
}

TEST(RiverSearchReference, SameResultsOnMadeUpLevels) {
    const auto kMax = Rules::kMaxSearchStates;
    const struct {
        std::string name;
        LevelMaster1Fields level;
        std::size_t maxStates;
        Joins joins;
    } cases[] = {
        {"wide farm of 8", WideFarm(8), kMax, Joins::Nobody},
        {"wide farm of 12", WideFarm(12), kMax, Joins::Some},
        {"wide farm of 13, every check", WithChecks(WideFarm(13), true, true, true), kMax,
         Joins::Some},
        {"wide farm of 14, given up by the reference only", WideFarm(14), 2'000, Joins::Some},
        {"cops and prisoners", CopsAndPrisoners(), kMax, Joins::Nobody},
        {"heavy man", HeavyMan(), kMax, Joins::Nobody},
        {"lonely cat, wolf and cabbage alike", LonelyCat(), kMax, Joins::Some},
        {"a kind named twice", Crowd(6, 2), kMax, Joins::Nobody},
        {"a crowd of 25", Crowd(22, 3), kMax, Joins::Nobody},
        {"a crowd of 24, demo index too wide", Crowd(12, 12), kMax, Joins::Nobody},
        {"a cast above the limit", Crowd(30, 2), kMax, Joins::Nobody},
    };
    for (const auto& c : cases) {
        ExpectSameAsReference(Rules::MakeRiverLevel(LevelMaster1SO(c.level)), c.name, c.maxStates,
                              c.joins);
    }
}

// Random casts with every rule kind, repeated kinds, weights and the three check switches.
TEST(RiverSearchReference, SameResultsOnRandomLevels) {
    std::mt19937 random(20261225);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const ObjectType kinds[] = {Farmer, Wolf, Goat, Cabbage, Strong, Weak, Cat, Passenger};
    for (int i = 0; i < 150; ++i) {
        LevelMaster1Fields level;
        level.slotNum = pick(1, 4);
        for (int n = pick(2, 11); n > 0; --n) {
            CharacterConfig config;
            config.objectType = kinds[pick(0, 7)];
            config.weight = 25 * pick(0, 3);
            config.canRow = pick(0, 2) != 0;
            config.slotInBoat = pick(1, 2);
            config.onDestination = pick(0, 6) == 0;
            level.charactersConfig.push_back(config);
        }
        for (int r = pick(0, 4); r > 0; --r) {
            std::vector<ObjectType> ruleKinds;
            for (int k = pick(0, 3); k > 0; --k) {
                ruleKinds.push_back(kinds[pick(1, 7)]);
            }
            level.constraints.push_back(Rule(static_cast<ConstraintType>(pick(0, 2)), ruleKinds,
                                             "rule " + std::to_string(r), 25 * pick(1, 5)));
        }
        level.departureCheck = pick(0, 3) != 0;
        level.onBoatCheck = pick(0, 2) == 0;
        level.arrivalCheck = pick(0, 2) == 0;
        ExpectSameAsReference(Rules::MakeRiverLevel(LevelMaster1SO(level)),
                              "random level " + std::to_string(i), 20'000);
    }
}

}  // namespace
}  // namespace Orlek::Tessaly
