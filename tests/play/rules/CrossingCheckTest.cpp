// Which group is checked at mid-river and on landing, and where the failure is placed.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "play/rules/BoatRules.h"
#include "play/rules/CrossingCheck.h"
#include "tests/support/RiverLevels.h"

namespace Orlek::Tessaly {
namespace {

using enum ObjectType;
using Testing::Rule;

// Small groups of characters go straight into the rule functions, with no scene or boat object. A
// bank is a vector of pointers and the boat an array in which a null pointer is an empty seat. The
// crossing tests vary the switches and the groups to show which check runs and which place is
// reported; the boat tests cover seats, rowers, stepping out and winning.
struct Person {
    ObjectType type;
    bool canRow = false;
    ObjectLocation location = ObjectLocation::OriginalBank;
    ObjectType Type() const { return type; }
    int Weight() const { return 0; }
    bool CanRow() const { return canRow; }
};
using Group = std::vector<const Person*>;

// Broken by a group holding both kinds, whoever else is in it: the landing test breaks it with the
// farmer present.
const std::vector<Constraint> kRules{
    Rule(ConstraintType::Contain, {Wolf, Goat}, "Wolf will eat the goat.")};

TEST(CrossingCheck, MidRiverChecksTheBankLeftThenTheBoat) {
    const Person farmer{Farmer, true}, wolf{Wolf}, goat{Goat};
    const Group bankWithPair{&wolf, &goat};
    const std::array<const Person*, 2> boatWithPair{&wolf, &goat};
    const std::array<const Person*, 2> farmerAlone{&farmer, nullptr};
    // The switches are, in order, the bank left at departure, the boat's load, and the arrival
    // bank.
    const Rules::CrossingChecks both{true, true, false};

    // Both groups break the rule here, so the reported place shows that the bank is checked before
    // the boat.
    const auto atBank = Rules::HasViolatedConstraints(kRules, both, ObjectLocation::DestinationBank,
                                                      bankWithPair, boatWithPair);
    // Asserted because the result is dereferenced next.
    ASSERT_TRUE(atBank);
    EXPECT_EQ(atBank->failLocation, FailLocation::DestinationBank);

    // The farmer alone on the bank breaks nothing, so the check goes on to the boat.
    const auto inBoat = Rules::HasViolatedConstraints(kRules, both, ObjectLocation::OriginalBank,
                                                      Group{&farmer}, boatWithPair);
    ASSERT_TRUE(inBoat);
    EXPECT_EQ(inBoat->failLocation, FailLocation::OnBoat);
    EXPECT_EQ(inBoat->broken.failDescription, "Wolf will eat the goat.");

    // With the departure check off a bad bank is let through, but the boat's load is not.
    const Rules::CrossingChecks boatOnly{false, true, false};
    EXPECT_FALSE(Rules::HasViolatedConstraints(kRules, boatOnly, ObjectLocation::OriginalBank,
                                               bankWithPair, farmerAlone));
    EXPECT_TRUE(Rules::HasViolatedConstraints(kRules, boatOnly, ObjectLocation::OriginalBank,
                                              Group{}, boatWithPair));
    // Default switches: the boat's load is never checked.
    EXPECT_FALSE(Rules::HasViolatedConstraints(
        kRules, Rules::CrossingChecks{}, ObjectLocation::OriginalBank, Group{}, boatWithPair));
}

TEST(CrossingCheck, LandingCountsEveryoneAboardAsOnTheArrivalBank) {
    const Person farmer{Farmer, true}, wolf{Wolf}, goat{Goat};
    const std::array<const Person*, 2> farmerAndGoat{&farmer, &goat};
    const Rules::CrossingChecks arrival{true, false, true};
    // The wolf waits on the bank while farmer and goat are aboard; only the two groups taken
    // together hold the forbidden pair.
    const auto landed = Rules::HasViolatedOnLanding(
        kRules, arrival, ObjectLocation::DestinationBank, Group{&wolf}, farmerAndGoat);
    ASSERT_TRUE(landed);
    EXPECT_EQ(landed->failLocation, FailLocation::DestinationBank);
    // The farmer is left out of the culprits, and those from the bank come before those aboard.
    EXPECT_EQ(landed->broken.failPassengers, (Group{&wolf, &goat}));

    // The Farmer stays seated, yet with him the arrival group is exactly [Cat]-free: he counts.
    const std::vector<Constraint> catAlone{Rule(ConstraintType::Equal, {Cat})};
    const Person cat{Cat};
    const std::array<const Person*, 2> farmerOnly{&farmer, nullptr};
    // Equal needs the group to be exactly one cat. Cat and farmer make two, so nothing is broken;
    // leaving the farmer out would break the rule.
    EXPECT_FALSE(Rules::HasViolatedOnLanding(catAlone, arrival, ObjectLocation::OriginalBank,
                                             Group{&cat}, farmerOnly));
    // The same groups as in the first landing, but the default switches leave the arrival check
    // off.
    EXPECT_FALSE(Rules::HasViolatedOnLanding(kRules, Rules::CrossingChecks{},
                                             ObjectLocation::DestinationBank, Group{&wolf},
                                             farmerAndGoat));
}

TEST(BoatRules, SeatsLimitBoardingAndRowersAreLookedForInEverySeat) {
    // Arguments are the boat's seats, those taken and those the newcomer needs: 1 + 1 fits into 2,
    // while 2 + 1 does not.
    EXPECT_TRUE(Rules::CanAcceptPassenger(2, 1, 1));
    EXPECT_FALSE(Rules::CanAcceptPassenger(2, 2, 1));
    EXPECT_TRUE(Rules::CanAcceptPassenger(2, 0, 2));
    EXPECT_FALSE(Rules::CanAcceptPassenger(2, 1, 2));
    // Adding 1 to the largest int would overflow, so the rule has to compare without forming that
    // sum.
    EXPECT_FALSE(Rules::CanAcceptPassenger(2'147'483'647, 1, 2'147'483'647));

    const Person farmer{Farmer, true}, goat{Goat};
    // The first seat is empty, so the search must step over a null pointer and go on to the
    // second.
    EXPECT_TRUE(Rules::HasBoatMan(std::array<const Person*, 2>{nullptr, &farmer}));
    EXPECT_FALSE(Rules::HasBoatMan(std::array<const Person*, 2>{&goat, nullptr}));
    EXPECT_FALSE(Rules::HasBoatMan(std::vector<const Person*>{}));
    EXPECT_FALSE(Rules::HasFreeSeat(std::array<const Person*, 2>{&goat, &farmer}));
    EXPECT_TRUE(Rules::HasFreeSeat(std::array<const Person*, 2>{&goat, nullptr}));

    // Only the plain Farmer kind stays aboard on landing; the numbered farmers step out like any
    // other passenger.
    EXPECT_FALSE(Rules::StepsOutOnLanding(Farmer));
    for (const ObjectType kind : {Farmer_1, Farmer_2, Farmer_3, Wolf, Cat}) {
        EXPECT_TRUE(Rules::StepsOutOnLanding(kind));
    }
}

TEST(BoatRules, WinNeedsEveryoneAcrossAndTheBoatAtTheDestination) {
    using enum ObjectLocation;
    // The win rule asks for a character's place through this function and does not read the field
    // itself.
    const auto locationOf = [](const Person* p) { return p->location; };
    // The cat starts on the destination bank and so has to end on the original one, opposite to
    // the others. The seated farmer does not prevent the win.
    Person farmer{Farmer, true, OnBoat}, goat{Goat, false, DestinationBank},
        cat{Cat, false, OriginalBank};
    // The groups hold pointers, so the location changes below take effect without building them
    // again.
    const Group fromOriginal{&farmer, &goat}, fromDestination{&cat};
    EXPECT_TRUE(
        Rules::CheckSuccessCondition(DestinationBank, fromOriginal, fromDestination, locationOf));
    EXPECT_FALSE(
        Rules::CheckSuccessCondition(OriginalBank, fromOriginal, fromDestination, locationOf));
    // A seated character counts as on neither bank.
    cat.location = OnBoat;
    EXPECT_TRUE(
        Rules::CheckSuccessCondition(DestinationBank, fromOriginal, fromDestination, locationOf));
    // Back on the bank where it started, the cat alone is enough to deny the win.
    cat.location = DestinationBank;
    EXPECT_FALSE(
        Rules::CheckSuccessCondition(DestinationBank, fromOriginal, fromDestination, locationOf));
    // The cat is moved across again as well, so that only the goat can be the reason for the
    // failure.
    goat.location = OriginalBank;
    cat.location = OriginalBank;
    EXPECT_FALSE(
        Rules::CheckSuccessCondition(DestinationBank, fromOriginal, fromDestination, locationOf));
}

}  // namespace
}  // namespace Orlek::Tessaly
