// The counted search against a plain labelled search on many random small levels.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <random>
#include <set>
#include <vector>

#include "play/rules/DemoReplay.h"
#include "play/rules/RiverSearch.h"
#include "play/rules/RuleVerdict.h"
#include "tests/support/RiverPaths.h"

namespace Orlek::Tessaly {
namespace {

using Rules::CastMember;

// Every character told apart, every boat subset tried: slow and obviously right. In the demo
// a seated Farmer stays aboard for every later crossing.
std::optional<int> PlainOptimum(const Rules::RiverLevel& level, bool demo) {
    const std::size_t n = level.members.size();
    // Bit i of a group stands for members[i]. The pointers are gathered in cast order and judged
    // by the same rule code the game uses, so this oracle checks the search, not the rules
    // themselves.
    const auto breaks = [&](std::uint32_t group) {
        std::vector<const CastMember*> members;
        for (std::size_t i = 0; i < n; ++i) {
            if ((group >> i) & 1u) {
                members.push_back(&level.members[i]);
            }
        }
        return Rules::CheckConstraints(level.constraints, members).has_value();
    };
    // The masks need n below 32, and the key below needs 33 + n bits to fit in 64. RandomLevel
    // stays at 7 or fewer.
    const std::uint32_t all = (1u << n) - 1;
    std::uint32_t startSide = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // A set side bit means the destination bank, a clear one the original bank.
        startSide |= level.members[i].onDestination ? (1u << i) : 0;
    }
    std::uint32_t farmers = 0;
    for (std::size_t i = 0; i < n; ++i) {
        farmers |= level.members[i].type == ObjectType::Farmer ? (1u << i) : 0;
    }
    // key: side bits, bit 32 the boat at the destination, bits 33.. the seated (demo only)
    std::set<std::uint64_t> seen{startSide};
    // First in, first out keeps depths in rising order, so the first win met is a shortest one.
    std::deque<std::pair<std::uint64_t, int>> queue{{startSide, 0}};
    while (!queue.empty()) {
        const auto [key, depth] = queue.front();
        queue.pop_front();
        const auto side = static_cast<std::uint32_t>(key & all);
        const bool atDestination = ((key >> 32) & 1u) != 0;
        const auto seatedBefore = static_cast<std::uint32_t>(key >> 33);
        // Seated Farmers keep a side bit that follows the boat, so they are taken out here: they
        // are aboard already and belong to neither the boarders nor the bank left behind.
        const std::uint32_t here = (atDestination ? side : (~side & all)) & ~seatedBefore;
        // every subset of the bank, the empty one included, joins whoever is still seated
        for (std::uint32_t boarding = here;; boarding = (boarding - 1) & here) {
            const std::uint32_t boat = boarding | seatedBefore;
            // Stepping down with (boarding - 1) & here visits every subset, for example 101, 100,
            // 001, 000. From 0 the step would wrap round to the full bank again, so each way
            // through the body has to stop on the last subset.
            const bool last = boarding == 0;
            // Only the empty subset with nobody seated gets here, so leaving the loop skips no
            // other boat.
            if (boat == 0) {
                break;
            }
            // Seats and entries are limited separately, because a character that takes no seat
            // still needs an entry in the boat.
            int seats = 0, entries = 0;
            bool rower = false;
            for (std::size_t i = 0; i < n; ++i) {
                if ((boat >> i) & 1u) {
                    seats += level.members[i].slotInBoat;
                    entries += 1;
                    rower = rower || level.members[i].canRow;
                }
            }
            // Departure judges those left behind, the boat check those aboard, and arrival the
            // landing bank with the whole boat. Going back with three members, side 011 and boat
            // 010 give 001 across, so 110 is judged on the original bank.
            const bool allowed = rower && seats <= level.slotNum && entries <= level.slotNum &&
                                 !(level.checks.departureCheck && breaks(here & ~boat)) &&
                                 !(level.checks.onBoatCheck && breaks(boat)) &&
                                 !(level.checks.arrivalCheck &&
                                   breaks(atDestination ? (~(side ^ boat) & all) : (side ^ boat)));
            if (!allowed) {
                if (last) {
                    break;
                }
                continue;
            }
            // Everyone aboard changes bank, the seated included, so one exclusive-or moves them
            // all.
            const std::uint32_t next = side ^ boat;
            // A win is judged only on landing at the destination, never after a return trip.
            if (!atDestination) {
                bool won = true;
                for (std::size_t i = 0; i < n; ++i) {
                    const bool across = (next >> i) & 1u;
                    const bool seated =
                        ((boat >> i) & 1u) && level.members[i].type == ObjectType::Farmer;
                    // Those who began at the destination must have gone to the original bank,
                    // while all others must be across. A Farmer who began at the destination also
                    // counts when he arrives seated, since he has not stepped out there.
                    won = won && (level.members[i].onDestination ? (!across || seated) : across);
                }
                if (won) {
                    return depth + 1;
                }
            }
            const std::uint64_t seatedAfter = demo ? (boat & farmers) : 0;
            // If members 0 and 2 of three cross first and 0 is a Farmer in a demo, the key holds
            // side 101, bit 32 for the boat and bit 33 for the seated Farmer. Without the seated
            // bits, two positions with different later moves would merge.
            const std::uint64_t nextKey =
                next | (std::uint64_t{!atDestination} << 32) | (seatedAfter << 33);
            // Marking a state when it is queued keeps its smallest depth and stops back-and-forth
            // trips from running forever.
            if (seen.insert(nextKey).second) {
                queue.emplace_back(nextKey, depth + 1);
            }
            if (last) {
                break;
            }
        }
    }
    return std::nullopt;
}

// Few kinds and weights, so that interchangeable characters are common.
const std::vector<ObjectType> kFewKinds = {ObjectType::Farmer, ObjectType::Wolf, ObjectType::Goat,
                                           ObjectType::Strong, ObjectType::Weak};

// A cast of `kinds`; the rules name kinds [1, lastRuleKind] of them.
Rules::RiverLevel RandomLevel(std::mt19937& random,
                              const std::vector<ObjectType>& kinds = kFewKinds,
                              int lastRuleKind = 4) {
    // Both ends are included.
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const int lastKind = static_cast<int>(kinds.size()) - 1;
    Rules::RiverLevel level;
    level.slotNum = pick(1, 3);
    const int n = pick(2, 7);
    for (int i = 0; i < n; ++i) {
        CastMember m;
        m.type = kinds[pick(0, lastKind)];
        m.weight = 50 * pick(0, 2);
        m.canRow = pick(0, 2) != 0;
        // Never more seats than the boat has, so each character fits at least alone.
        m.slotInBoat = pick(1, std::min(2, level.slotNum));
        m.onDestination = pick(0, 5) == 0;
        level.members.push_back(m);
    }
    // Demo indices count the original bank first, so the cast is put in that order, keeping the
    // drawn order within each bank.
    std::stable_partition(level.members.begin(), level.members.end(),
                          [](const CastMember& m) { return !m.onDestination; });
    for (int r = pick(0, 3); r > 0; --r) {
        Constraint rule;
        rule.type = static_cast<ConstraintType>(pick(0, 2));
        // A Weight rule may name no kinds, the other types name at least one. The same kind can be
        // drawn twice.
        for (int k = pick(rule.type == ConstraintType::Weight ? 0 : 1, 3); k > 0; --k) {
            // Starting at 1 leaves out kinds[0], which is Farmer in both lists used here.
            rule.objectTypes.push_back(kinds[pick(1, lastRuleKind)]);
        }
        rule.boatLoad = 50 * pick(1, 3);
        level.constraints.push_back(rule);
    }
    // Braces evaluate left to right, so the draws keep a fixed order: departure is on three times
    // in four, boat and arrival one time in three each.
    level.checks = {pick(0, 3) != 0, pick(0, 2) == 0, pick(0, 2) == 0};
    return level;
}

// Runs `count` random levels of `kinds` through both searches; returns how many were solvable.
int ExpectAgreementOnRandomLevels(std::mt19937& random, int count,
                                  const std::vector<ObjectType>& kinds, int lastRuleKind) {
    int solvable = 0;
    for (int i = 0; i < count; ++i) {
        const Rules::RiverLevel level = RandomLevel(random, kinds, lastRuleKind);
        const auto expected = PlainOptimum(level, false);
        const auto expectedDemo = PlainOptimum(level, true);
        const auto found = Rules::FindOptimalSolution(level, Rules::SearchMode::FreePlay);
        EXPECT_EQ(found.solvable, expected.has_value()) << "level " << i;
        // A mismatch is already recorded above; going on would read an empty optional.
        if (!expected || !found.solvable) {
            continue;
        }
        ++solvable;
        EXPECT_EQ(found.crossings, *expected) << "level " << i;
        // A matching length does not prove the path itself is legal, so each crossing is checked
        // too.
        EXPECT_EQ(Testing::FreePlayPathFault(level, found.solution), std::nullopt) << "level " << i;
        // The demo search's answer must replay as a demo in exactly its length.
        const auto demo = Rules::FindOptimalSolution(level, Rules::SearchMode::Demo);
        EXPECT_EQ(demo.solvable, expectedDemo.has_value()) << "level " << i;
        if (demo.solvable && expectedDemo) {
            EXPECT_EQ(demo.crossings, *expectedDemo) << "level " << i;
            // A demo is free play with Farmers held in their seats, so it can never be shorter.
            EXPECT_GE(demo.crossings, found.crossings);
            std::vector<DemoStepId> steps;
            for (const auto& aboard : demo.solution) {
                // Each step lists everyone aboard, seated Farmers too, which the replay accepts as
                // a no-op.
                steps.push_back(DemoStepId{std::vector<int32_t>(aboard.begin(), aboard.end())});
            }
            const auto verdict = Rules::ReplayDemo(level, steps);
            EXPECT_TRUE(verdict.Solved()) << "level " << i << ": " << Rules::Describe(verdict);
            EXPECT_EQ(verdict.crossings, demo.crossings) << "level " << i;
        }
    }
    return solvable;
}

TEST(RiverSearchOracle, CountedSearchAgreesWithThePlainOneOnRandomLevels) {
    // The fixed seed repeats the same levels from run to run, but standard libraries may map the
    // draws differently, so a level number is comparable only within one library.
    std::mt19937 random(20261223);
    // the sample must exercise solvable levels, not only dead ends
    EXPECT_GT(ExpectAgreementOnRandomLevels(random, 400, kFewKinds, 4), 100);
}

// Kinds no rule names are counted together when they land alike (every kind but Farmer does):
// the answers must not change, and the paths found must still win.
TEST(RiverSearchOracle, JoiningKindsNoRuleNamesKeepsTheAnswers) {
    std::mt19937 random(20261225);
    const std::vector<ObjectType> kinds = {
        ObjectType::Farmer,    ObjectType::Wolf,  ObjectType::Goat,    ObjectType::Cat,
        ObjectType::Passenger, ObjectType::Bag_1, ObjectType::Farmer_1};
    // With 2 as the last rule kind, rules name only Wolf and Goat, leaving Cat, Passenger, Bag_1
    // and Farmer_1 open to joining.
    EXPECT_GT(ExpectAgreementOnRandomLevels(random, 500, kinds, 2), 100);
}

// The path check the tests above lean on: a path that drops, repeats or misplaces a crossing
// of a winning one is refused.
TEST(RiverSearchOracle, FreePlayPathCheckRefusesBrokenPaths) {
    Rules::RiverLevel level;
    level.slotNum = 2;
    for (const ObjectType kind :
         {ObjectType::Farmer, ObjectType::Wolf, ObjectType::Goat, ObjectType::Cabbage}) {
        Rules::CastMember m;
        m.type = kind;
        m.canRow = kind == ObjectType::Farmer;
        level.members.push_back(m);
    }
    Constraint wolfGoat;
    wolfGoat.objectTypes = {ObjectType::Wolf, ObjectType::Goat};
    Constraint goatCabbage;
    goatCabbage.objectTypes = {ObjectType::Goat, ObjectType::Cabbage};
    level.constraints = {wolfGoat, goatCabbage};
    const std::vector<std::vector<int>> win = {{0, 2}, {0}, {0, 1}, {0, 2}, {0, 3}, {0}, {0, 2}};
    // The whole path must pass first, otherwise a check that refused everything would satisfy the
    // cases below.
    EXPECT_EQ(Testing::FreePlayPathFault(level, win), std::nullopt);
    const struct {
        const char* name;
        std::vector<std::vector<int>> path;
    } broken[] = {
        {"the last crossing left out", {win.begin(), win.end() - 1}},
        {"the wolf taken first", {{0, 1}, {0}, {0, 2}, {0, 1}, {0, 3}, {0}, {0, 2}}},
        {"nobody rows", {{2}, {0}, {0, 1}, {0, 2}, {0, 3}, {0}, {0, 2}}},
        {"the cabbage boards from the far bank", {{0, 2}, {0, 3}}},
        {"three aboard two seats", {{0, 1, 2}, {0}, {0, 3}}},
        {"an index beyond the cast", {{0, 4}}},
    };
    for (const auto& b : broken) {
        EXPECT_NE(Testing::FreePlayPathFault(level, b.path), std::nullopt) << b.name;
    }
}

}  // namespace
}  // namespace Orlek::Tessaly
