// The rule verdicts: which rule breaks, its message, and who is highlighted in which order.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "play/rules/KindSetChecks.h"
#include "play/rules/RuleVerdict.h"
#include "tests/support/RiverLevels.h"

namespace Orlek::Tessaly {
namespace {

using enum ObjectType;
using Testing::Rule;

// A character cut down to the kind and the weight the checks ask for. It has no constructor, so a
// case can write {Wolf}, which leaves the weight at 0, or {Passenger, 60}.
struct WeighedPerson {
    ObjectType type;
    int weight = 0;
    ObjectType Type() const { return type; }
    int Weight() const { return weight; }
};
using WeighedGroup = std::vector<const WeighedPerson*>;

// The first argument is the rule's list and the second is the group. Repeats count and order does
// not, so each kind must appear in the group at least as often as in the rule, or exactly as often
// for AreSetsEqual.
TEST(SetTests, KindsAreCountedAsAMultiset) {
    const std::vector<ObjectType> strongStrongWeak{Strong, Strong, Weak};
    EXPECT_TRUE(Utils::IsContainSubSet(strongStrongWeak, {Weak, Strong, Cat, Strong}));
    // One Strong cannot stand for the two the rule asks for.
    EXPECT_FALSE(Utils::IsContainSubSet(strongStrongWeak, {Strong, Weak}));
    EXPECT_TRUE(Utils::IsContainSubSet({}, {}));
    EXPECT_TRUE(Utils::AreSetsEqual(strongStrongWeak, {Strong, Weak, Strong}));
    EXPECT_FALSE(Utils::AreSetsEqual(strongStrongWeak, {Strong, Weak, Strong, Weak}));
    // Both lists hold three entries and the same two kinds, but with two Strong against one.
    // Comparing only sizes and membership would wrongly call them equal.
    EXPECT_FALSE(Utils::AreSetsEqual(strongStrongWeak, {Strong, Weak, Weak}));
    EXPECT_TRUE(Utils::AreSetsEqual({}, {}));
}

TEST(SetTests, IsContainSubSetLeavesTheCallersListAlone) {
    const std::vector<ObjectType> kinds{Wolf, Goat};
    const std::vector<ObjectType> rule{Wolf};
    ASSERT_TRUE(Utils::IsContainSubSet(rule, kinds));
    // Matching must not use up the caller's entries: Wolf was found, yet both kinds are still
    // listed.
    EXPECT_EQ(kinds.size(), 2u);
}

TEST(SetTests, EmptySeatsAreSkipped) {
    const WeighedPerson wolf{Wolf, 60}, goat{Goat, 41};
    // The empty seat comes first, so a helper that reads a seat before testing it for null fails
    // at once.
    const std::array<const WeighedPerson*, 3> seats{nullptr, &wolf, &goat};
    EXPECT_EQ(Utils::GenerateObjectTypeList(seats), (std::vector<ObjectType>{Wolf, Goat}));
    EXPECT_EQ(Utils::GetPassengerByObjectType(seats, Goat), &goat);
    EXPECT_EQ(Utils::GetPassengerByObjectType(seats, Cat), nullptr);
    // The two weigh 60 + 41 = 101. That is over a limit of 100 but not over 101, since reaching
    // the limit is allowed.
    EXPECT_TRUE(Utils::IsOverload(100, seats));
    EXPECT_FALSE(Utils::IsOverload(101, seats));
}

// The sum is 4,000,000,000, beyond the 2,147,483,647 a 32-bit int can hold. Wrapped around it
// would be -294,967,296 and pass as under the limit, so the total needs a wider type.
TEST(SetTests, OverloadDoesNotWrapAround) {
    const WeighedPerson a{Passenger, 2'000'000'000}, b{Passenger, 2'000'000'000};
    EXPECT_TRUE(Utils::IsOverload(100, WeighedGroup{&a, &b}));
}

// One case of the verdict table: a group, the rules, and what must be reported.
struct VerdictCase {
    std::string name;
    std::vector<WeighedPerson> people;
    std::vector<int> group;  // indices into people; -1 is an empty seat
    std::vector<Constraint> rules;
    // Index into rules of the one expected to break; nullopt means that all of them hold.
    std::optional<std::size_t> brokenRule;
    // Not looked at when no rule breaks. It is also empty for a broken rule that has nobody to
    // point at, such as an empty Contain.
    std::vector<int> highlighted;  // indices into people, in order
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// VerdictCase. Without it a failure would print the case as raw bytes.
void PrintTo(const VerdictCase& c, std::ostream* out) {
    *out << c.name;
}

class Verdict : public testing::TestWithParam<VerdictCase> {};

// Turns the indices of a case into pointers, runs the rules over them and compares the verdict
// with the row.
TEST_P(Verdict, ReportsTheFirstBrokenRuleAndItsCharacters) {
    const VerdictCase& c = GetParam();
    WeighedGroup group;
    for (const int i : c.group) {
        // The pointers lead into the case's own people, which stay in place for the whole test, so
        // the same index gives the same address here and in the expected list.
        group.push_back(i < 0 ? nullptr : &c.people[static_cast<std::size_t>(i)]);
    }
    const auto broken = Rules::CheckConstraints(c.rules, group);
    // This has to be an ASSERT: past the early return both optionals are known to hold a value,
    // and the lines below dereference both.
    ASSERT_EQ(broken.has_value(), c.brokenRule.has_value());
    if (!broken) {
        return;
    }
    EXPECT_EQ(broken->ruleIndex, *c.brokenRule);
    EXPECT_EQ(broken->failDescription, c.rules[*c.brokenRule].failDesc);
    WeighedGroup expected;
    for (const int i : c.highlighted) {
        expected.push_back(&c.people[static_cast<std::size_t>(i)]);
    }
    // Compares addresses, not kinds, so two Strong characters are told apart and the order counts.
    EXPECT_EQ(broken->failPassengers, expected);
}

// Goat and Cabbage alone break index 1. OnlyFirstBrokenRuleReported passes the two rules swapped
// to a group that breaks both, and expects index 0, now the cabbage rule.
const std::vector<Constraint> kFarmRules{
    Rule(ConstraintType::Contain, {Wolf, Goat}, "Wolf will eat the goat."),
    Rule(ConstraintType::Contain, {Goat, Cabbage}, "Goat will eat the cabbage.")};

// A row gives name, people, group, rules, broken index and highlighted people. In
// WeightOverHighlightsAll the seats {1, -1, 0} weigh 41 + 60 = 101 against 100, and the highlight
// follows the seats: 1, 0. A Contain rule highlights in its own order instead. The lambda at the
// end makes the row's name part of the test name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rules, Verdict,
    testing::Values(
        VerdictCase{"ContainIgnoresOthers",
                    {{Wolf}, {Goat}, {Cabbage}},
                    {2, 0, 1},
                    {kFarmRules[0]},
                    0,
                    {0, 1}},
        VerdictCase{"ContainNeedsEveryKind",
                    {{Wolf}, {Cabbage}},
                    {0, 1},
                    {kFarmRules[0]},
                    std::nullopt,
                    {}},
        // Strong A, Weak B, Strong C: highlighted in rule order, A, C, B.
        VerdictCase{"ContainRepeatedKindsInRuleOrder",
                    {{Strong}, {Weak}, {Strong}},
                    {0, 1, 2},
                    {Rule(ConstraintType::Contain, {Strong, Strong, Weak})},
                    0,
                    {0, 2, 1}},
        VerdictCase{"ContainRepeatedKindNeedsTwo",
                    {{Strong}, {Weak}},
                    {0, 1},
                    {Rule(ConstraintType::Contain, {Strong, Strong, Weak})},
                    std::nullopt,
                    {}},
        VerdictCase{
            "ContainSkipsEmptySeats", {{Wolf}, {Goat}}, {-1, 0, 1}, {kFarmRules[0]}, 0, {0, 1}},
        VerdictCase{"EqualAloneHighlightsAll",
                    {{Cat}},
                    {-1, 0},
                    {Rule(ConstraintType::Equal, {Cat})},
                    0,
                    {0}},
        VerdictCase{"EqualNotWithOthers",
                    {{Cat}, {Wolf}},
                    {0, 1},
                    {Rule(ConstraintType::Equal, {Cat})},
                    std::nullopt,
                    {}},
        VerdictCase{"WeightAtLimitPasses",
                    {{Passenger, 60}, {Passenger, 40}},
                    {0, 1},
                    {Rule(ConstraintType::Weight, {}, "heavy", 100)},
                    std::nullopt,
                    {}},
        VerdictCase{"WeightOverHighlightsAll",
                    {{Passenger, 60}, {Passenger, 41}},
                    {1, -1, 0},
                    {Rule(ConstraintType::Weight, {}, "heavy", 100)},
                    0,
                    {1, 0}},
        VerdictCase{"OnlyFirstBrokenRuleReported",
                    {{Wolf}, {Goat}, {Cabbage}},
                    {2, 1, 0},
                    {kFarmRules[1], kFarmRules[0]},
                    0,
                    {1, 2}},
        VerdictCase{"SecondRuleWhenFirstHolds", {{Goat}, {Cabbage}}, {0, 1}, kFarmRules, 1, {0, 1}},
        VerdictCase{"EmptyContainBreaksEvenAnEmptyGroup",
                    {},
                    {-1, -1},
                    {Rule(ConstraintType::Contain, {})},
                    0,
                    {}},
        VerdictCase{"EmptyContainBreaksAnyGroup",
                    {{Goat}},
                    {0},
                    {Rule(ConstraintType::Contain, {})},
                    0,
                    {}},
        VerdictCase{
            "EmptyEqualBreaksOnlyEmpty", {}, {-1}, {Rule(ConstraintType::Equal, {})}, 0, {}},
        VerdictCase{"EmptyEqualHoldsForAnyone",
                    {{Goat}},
                    {0},
                    {Rule(ConstraintType::Equal, {})},
                    std::nullopt,
                    {}},
        VerdictCase{"UnknownTypeNeverBreaks",
                    {{Goat}},
                    {0},
                    {Constraint{static_cast<ConstraintType>(7), {}, 0, "never"}},
                    std::nullopt,
                    {}}),
    [](const testing::TestParamInfo<VerdictCase>& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace Orlek::Tessaly
