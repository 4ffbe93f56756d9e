// One crossing step: which groups are judged in which order, whose verdict is reported, who may
// board, and who gets out on landing.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "play/rules/BoatRules.h"
#include "play/rules/CrossingCheck.h"
#include "tests/support/RiverLevels.h"

namespace Orlek::Tessaly {
namespace {

using enum ObjectType;
using Testing::Rule;

struct StepPerson {
    ObjectType type;
    ObjectType Type() const { return type; }
    int Weight() const { return 0; }
};
using StepGroup = std::vector<const StepPerson*>;

// ---- the order, on groups that are only names ---------------------------------------------------

// Names each group it is asked about ("bank", "boat", "bank+boat") and breaks the named ones.
struct RecordingJudge {
    std::set<std::string> broken;
    std::vector<std::string> judged;

    bool operator()(const std::string& group) {
        judged.push_back(group);
        return broken.contains(group);
    }
    bool operator()(const std::string& bank, const std::string& boat) {
        return (*this)(bank + "+" + boat);
    }
};

struct OrderCase {
    std::string name;
    Rules::CrossingChecks checks;
    std::set<std::string> broken;
    bool landing = false;  // else mid-river
    std::vector<std::string> judged;
    std::optional<FailLocation> failLocation;
};

void PrintTo(const OrderCase& c, std::ostream* out) {
    *out << c.name;
}

class CrossingOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(CrossingOrder, JudgesOnlyTheSwitchedGroupsUpToTheFirstBreak) {
    const OrderCase& c = GetParam();
    RecordingJudge judge{c.broken, {}};
    // The boat lies at the destination bank: its fail location has another value there.
    const std::string bank = "bank", boat = "boat";
    const auto failure =
        c.landing
            ? Rules::LandingFailure(c.checks, ObjectLocation::DestinationBank, bank, boat, judge)
            : Rules::MidRiverFailure(c.checks, ObjectLocation::DestinationBank, bank, boat, judge);
    EXPECT_EQ(judge.judged, c.judged);
    EXPECT_EQ(failure, c.failLocation);
}

constexpr Rules::CrossingChecks kDefault{};
constexpr Rules::CrossingChecks kBankAndBoat{true, true, false};
constexpr Rules::CrossingChecks kBoatOnly{false, true, false};
constexpr Rules::CrossingChecks kNone{false, false, false};
constexpr Rules::CrossingChecks kArrival{false, false, true};

INSTANTIATE_TEST_SUITE_P(
    Rules, CrossingOrder,
    testing::Values(
        OrderCase{"BankBreaks", kDefault, {"bank"}, false, {"bank"}, FailLocation::DestinationBank},
        OrderCase{"BoatNotCheckedByDefault", kDefault, {"boat"}, false, {"bank"}, std::nullopt},
        // A second verdict would overwrite the first one's message and highlights.
        OrderCase{"BankFirstAndAlone",
                  kBankAndBoat,
                  {"bank", "boat"},
                  false,
                  {"bank"},
                  FailLocation::DestinationBank},
        OrderCase{
            "ThenTheBoat", kBankAndBoat, {"boat"}, false, {"bank", "boat"}, FailLocation::OnBoat},
        OrderCase{"BothHold", kBankAndBoat, {}, false, {"bank", "boat"}, std::nullopt},
        OrderCase{"BankSwitchedOff", kBoatOnly, {"bank"}, false, {"boat"}, std::nullopt},
        OrderCase{"NothingSwitchedOn", kNone, {"bank", "boat"}, false, {}, std::nullopt},
        OrderCase{"ArrivalIsNotAMidRiverCheck", kArrival, {"bank"}, false, {}, std::nullopt},
        // On landing the bank and the whole boat, seated Farmers included, are one group.
        OrderCase{"LandingJudgesBankWithBoat",
                  kArrival,
                  {"bank+boat"},
                  true,
                  {"bank+boat"},
                  FailLocation::DestinationBank},
        OrderCase{"LandingHolds", kArrival, {"bank", "boat"}, true, {"bank+boat"}, std::nullopt},
        OrderCase{"LandingNeedsItsSwitch", kBankAndBoat, {"bank+boat"}, true, {}, std::nullopt}),
    [](const testing::TestParamInfo<OrderCase>& param) { return param.param.name; });

// ---- the verdict reported on characters ---------------------------------------------------------

const std::vector<Constraint> kFarmRules{
    Rule(ConstraintType::Contain, {Wolf, Goat}, "Wolf will eat the goat."),
    Rule(ConstraintType::Contain, {Goat, Cabbage}, "Goat will eat the cabbage.")};

TEST(CrossingVerdict, MidRiverReportsTheRuleAndCharactersOfTheGroupThatBrokeFirst) {
    const StepPerson wolf{Wolf}, bankGoat{Goat}, cabbage{Cabbage}, boatGoat{Goat}, farmer{Farmer};
    const Rules::CrossingChecks both{true, true, false};
    // The bank breaks the second rule, the boat the first: the bank is checked first.
    const std::array<const StepPerson*, 3> boatWithPair{&farmer, &wolf, &boatGoat};
    const auto atBank =
        Rules::HasViolatedConstraints(kFarmRules, both, ObjectLocation::OriginalBank,
                                      StepGroup{&cabbage, &bankGoat}, boatWithPair);
    ASSERT_TRUE(atBank);
    EXPECT_EQ(atBank->failLocation, FailLocation::OriginalBank);
    EXPECT_EQ(atBank->broken.failDescription, "Goat will eat the cabbage.");
    EXPECT_EQ(atBank->broken.failPassengers, (StepGroup{&bankGoat, &cabbage}));

    // A bank that holds leaves no stale verdict behind the boat's.
    const auto inBoat = Rules::HasViolatedConstraints(
        kFarmRules, both, ObjectLocation::OriginalBank, StepGroup{&cabbage}, boatWithPair);
    ASSERT_TRUE(inBoat);
    EXPECT_EQ(inBoat->failLocation, FailLocation::OnBoat);
    EXPECT_EQ(inBoat->broken.failDescription, "Wolf will eat the goat.");
    EXPECT_EQ(inBoat->broken.failPassengers, (StepGroup{&wolf, &boatGoat}));
}

TEST(CrossingVerdict, LandingHighlightsTheBankThenTheSeatedFarmer) {
    // Exactly a wolf and a farmer on the bank breaks the rule; the farmer never leaves the boat.
    const StepPerson wolf{Wolf}, farmer{Farmer};
    const std::vector<Constraint> rules{Rule(ConstraintType::Equal, {Farmer, Wolf}, "no")};
    const std::array<const StepPerson*, 2> farmerInSeatOne{nullptr, &farmer};
    const auto landed = Rules::HasViolatedOnLanding(
        rules, Rules::CrossingChecks{false, false, true}, ObjectLocation::DestinationBank,
        StepGroup{&wolf}, farmerInSeatOne);
    ASSERT_TRUE(landed);
    EXPECT_EQ(landed->failLocation, FailLocation::DestinationBank);
    EXPECT_EQ(landed->broken.failPassengers, (StepGroup{&wolf, &farmer}));
}

// ---- boarding and stepping out ------------------------------------------------------------------

struct BoardingCase {
    std::string name;
    int slotNum;
    int currentSlotNum;
    int passengerSlot;
    std::vector<bool> seatsTaken;
    Rules::BoardingRefusal refusal;
};

void PrintTo(const BoardingCase& c, std::ostream* out) {
    *out << c.name;
}

class Boarding : public testing::TestWithParam<BoardingCase> {};

TEST_P(Boarding, SeatCountFirstThenAFreeSeat) {
    const BoardingCase& c = GetParam();
    const StepPerson someone{Goat};
    StepGroup seats;
    for (const bool taken : c.seatsTaken) {
        seats.push_back(taken ? &someone : nullptr);
    }
    EXPECT_EQ(Rules::CheckBoarding(c.slotNum, c.currentSlotNum, c.passengerSlot, seats), c.refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Boarding,
    testing::Values(
        BoardingCase{"Fits", 2, 1, 1, {true, false}, Rules::BoardingRefusal::None},
        BoardingCase{"TooManySeats", 2, 1, 2, {true, false}, Rules::BoardingRefusal::NoRoom},
        // Both refusals hold: the seat count is the one reported.
        BoardingCase{"FullByBoth", 2, 2, 1, {true, true}, Rules::BoardingRefusal::NoRoom},
        BoardingCase{"NoSeatTakerStillNeedsAnEntry",
                     2,
                     0,
                     0,
                     {true, true},
                     Rules::BoardingRefusal::NoFreeSeat},
        BoardingCase{
            "SeatZeroFreedStillFits", 2, 1, 1, {false, true}, Rules::BoardingRefusal::None}),
    [](const testing::TestParamInfo<BoardingCase>& param) { return param.param.name; });

TEST(SteppingOut, EveryoneButTheFarmersLeavesInSeatOrder) {
    const StepPerson farmer{Farmer}, wolf{Wolf}, goat{Goat}, farmerOne{Farmer_1}, second{Farmer};
    const std::array<const StepPerson*, 6> seats{&goat,      nullptr, &farmer,
                                                 &farmerOne, &second, &wolf};
    EXPECT_EQ(Rules::WhoStepsOut(seats), (StepGroup{&goat, &farmerOne, &wolf}));
    EXPECT_TRUE(Rules::WhoStepsOut(std::array<const StepPerson*, 2>{nullptr, &farmer}).empty());
    EXPECT_TRUE(Rules::WhoStepsOut(StepGroup{}).empty());
}

}  // namespace
}  // namespace Orlek::Tessaly
