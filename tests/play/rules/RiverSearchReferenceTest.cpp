// The search against the slower one it replaced (kept with the benchmarks): on every shipped
// level and on made-up ones it must give the same answer, the same path, explore the same
// states in the same order and fail with the same message.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/rules/ReferenceRiverSearch.h"
#include "data/content/ContentLoader.h"
#include "play/rules/RiverSearch.h"
#include "tests/support/RiverLevels.h"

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

void ExpectSameAsReference(const Rules::RiverLevel& level, const std::string& name,
                           std::size_t maxStates = Rules::kMaxSearchStates) {
    for (const SearchMode mode : {SearchMode::FreePlay, SearchMode::Demo}) {
        const std::string label = name + (mode == SearchMode::Demo ? " (demo)" : " (free play)");
        const Outcome found = Run<&Rules::FindOptimalSolution>(level, mode, maxStates);
        const Outcome expected =
            Run<&Rules::Reference::FindOptimalSolution>(level, mode, maxStates);
        ASSERT_EQ(found.error, expected.error) << label;
        EXPECT_EQ(found.result.solvable, expected.result.solvable) << label;
        EXPECT_EQ(found.result.crossings, expected.result.crossings) << label;
        EXPECT_EQ(found.result.statesExplored, expected.result.statesExplored) << label;
        EXPECT_EQ(found.result.solution, expected.result.solution) << label;
    }
}

TEST(RiverSearchReference, SameResultsOnEveryShippedLevel) {
    const GameContent content = LoadContent(std::string(TESSALY_SOURCE_DIR) + "/content");
    ASSERT_FALSE(content.levels.empty());
    for (const auto& [id, level] : content.levels) {
        ExpectSameAsReference(Rules::MakeRiverLevel(*level), "level " + std::to_string(id));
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
    const struct {
        std::string name;
        LevelMaster1Fields level;
        std::size_t maxStates;
    } cases[] = {
        {"wide farm of 8", WideFarm(8), Rules::kMaxSearchStates},
        {"wide farm of 12", WideFarm(12), Rules::kMaxSearchStates},
        {"wide farm of 13, every check", WithChecks(WideFarm(13), true, true, true),
         Rules::kMaxSearchStates},
        {"wide farm of 14, giving up", WideFarm(14), 2'000},
        {"cops and prisoners", CopsAndPrisoners(), Rules::kMaxSearchStates},
        {"heavy man", HeavyMan(), Rules::kMaxSearchStates},
        {"lonely cat", LonelyCat(), Rules::kMaxSearchStates},
        {"a kind named twice", Crowd(6, 2), Rules::kMaxSearchStates},
        {"a crowd of 25", Crowd(22, 3), Rules::kMaxSearchStates},
        {"a crowd of 24, demo index too wide", Crowd(12, 12), Rules::kMaxSearchStates},
        {"a cast above the limit", Crowd(30, 2), Rules::kMaxSearchStates},
    };
    for (const auto& c : cases) {
        ExpectSameAsReference(Rules::MakeRiverLevel(LevelMaster1SO(c.level)), c.name, c.maxStates);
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
