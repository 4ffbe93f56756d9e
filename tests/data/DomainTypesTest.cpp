// The domain vocabulary: defaults the content relies on, stored numbers, fixed texts and rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CastObjectNames.h"
#include "data/CharacterConfig.h"
#include "data/Constraint.h"
#include "data/DemoStep.h"
#include "data/EnumNames.h"
#include "data/Enums.h"
#include "data/LevelMaster1SO.h"
#include "data/PropertyDrawersHelper.h"
#include "data/RiverSceneLayout.h"
#include "data/SuccessTitle.h"

namespace Orlek::Tessaly {
namespace {

// Pins down the plain value types and small pure functions of the data layer by comparing them
// with literals, so a changed default, number, text or seat position has to be changed here as
// well. The tests share no state and can run in any order. ExpectNamesRoundTrip is the one helper:
// the enum name test calls it with an enum and its number of values, and it checks both directions
// of the name lookup.
TEST(DomainDefaults, RecordsCreatedWithoutValues) {
    const Constraint rule;
    EXPECT_EQ(rule.type, ConstraintType::Contain);
    EXPECT_TRUE(rule.objectTypes.empty());
    EXPECT_EQ(rule.boatLoad, 0);
    EXPECT_EQ(rule.failDesc, "These characters cannot be together!");

    const CharacterConfig character;
    EXPECT_EQ(character.slotInBoat, 1);
    EXPECT_EQ(character.objectType, ObjectType::Farmer);
    EXPECT_TRUE(character.bubbleText.empty());
    EXPECT_TRUE(character.initialSkin.empty());
    EXPECT_EQ(character.characterSO, nullptr);

    const LevelMaster1SO level;
    EXPECT_TRUE(level.DepartureCheck());
    EXPECT_FALSE(level.OnBoatCheck());
    EXPECT_FALSE(level.ArrivalCheck());
    EXPECT_EQ(level.LoadType(), BoatLoadType::Slot);
}

// Stored records and comparisons use these numbers; the two location orders differ on purpose.
TEST(DomainEnums, StoredNumbersAndLocationOrders) {
    // A level record saves its status as this number, so renumbering would change the meaning of
    // records already stored.
    EXPECT_EQ(static_cast<int>(LevelStatus::Done), 2);
    EXPECT_EQ(static_cast<int>(ObjectType::Bag_3), 19);
    // A cast from one location enum to the other by number gives the wrong place: 2 is the boat
    // here but the destination bank in FailLocation.
    EXPECT_EQ(static_cast<int>(ObjectLocation::OnBoat), 2);
    EXPECT_EQ(static_cast<int>(FailLocation::OnBoat), 1);
    EXPECT_EQ(static_cast<int>(FailLocation::DestinationBank), 2);
    EXPECT_EQ(static_cast<int>(RunningMode::Production), 3);
    EXPECT_EQ(static_cast<int>(Navigation::SkipLevel), 4);
}

// Needs an enum whose values run from 0 without gaps. The check after the loop asks for the first
// value past the end, so adding a named value without raising the count fails: for ObjectType, 19
// is Bag_3 and 20 must have no name.
template <typename E>
void ExpectNamesRoundTrip(int count) {
    for (int i = 0; i < count; ++i) {
        const auto value = static_cast<E>(i);
        const auto name = EnumName(value);
        ASSERT_FALSE(name.empty()) << EnumLabel<E>() << " " << i;
        EXPECT_EQ(EnumFromName<E>(name), value) << name;
    }
    EXPECT_TRUE(EnumName(static_cast<E>(count)).empty());
}

TEST(DomainEnums, NamesRoundTripAndAreExact) {
    ExpectNamesRoundTrip<ObjectType>(20);
    ExpectNamesRoundTrip<ConstraintType>(3);
    ExpectNamesRoundTrip<RunningMode>(4);
    ExpectNamesRoundTrip<FailLocation>(3);
    ExpectNamesRoundTrip<Navigation>(5);
    EXPECT_EQ(EnumName(ObjectType::Among_6), "Among_6");
    EXPECT_EQ(EnumName(FailLocation::OnBoat), "OnBoat");
    // A lookup gives no value for wrong case, an extra letter or empty text instead of picking the
    // nearest name.
    EXPECT_FALSE(EnumFromName<ObjectType>("wolf").has_value());
    EXPECT_FALSE(EnumFromName<ObjectType>("Wolff").has_value());
    EXPECT_FALSE(EnumFromName<ObjectType>("").has_value());
}

TEST(SuccessTitle, MovesOverTheOptimum) {
    struct Case {
        int moves;
        const char* title;
    };
    // With an optimum of 7 the titles change at 1 and at 5 extra moves: 8 to 11 is GREAT, 12 and
    // up is VICTORY. Fewer moves than the optimum counts like meeting it.
    for (const Case c : {Case{7, "AWESOME !!!"}, Case{3, "AWESOME !!!"}, Case{8, "GREAT !!!"},
                         Case{11, "GREAT !!!"}, Case{12, "VICTORY !!!"}, Case{40, "VICTORY !!!"}}) {
        EXPECT_EQ(SuccessTitle(c.moves, 7), c.title) << c.moves << " moves";
    }
    // The difference of these two does not fit in 32 bits. Wrapped, it would come out as -1 and
    // earn the best title for the worst result.
    EXPECT_EQ(SuccessTitle(INT32_MAX, INT32_MIN), "VICTORY !!!");
    EXPECT_EQ(SuccessTitle(INT32_MIN, INT32_MAX), "AWESOME !!!");
}

TEST(FailDescriptions, AllTwentyEightInToolOrder) {
    const std::vector<std::string> all = PropertyDrawersHelper::AllFailDescriptions();
    // An assertion, because the lines below index up to 27 and would read past the end of a
    // shorter list.
    ASSERT_EQ(all.size(), 28u);
    EXPECT_EQ(all[0], "These characters cannot be together!");
    EXPECT_EQ(all[1], "Goat will eat the cabbage.");
    EXPECT_EQ(all[2], "Wolf will eat the goat.");
    EXPECT_EQ(all[11], "Cat refuses to be alone on the river bank.");
    EXPECT_EQ(all[14], "3 prisoners beat 2 cops.");
    EXPECT_EQ(all[19], "Robber with 4k$ would take all money.");
    EXPECT_EQ(all[27], "3 boys bully 2 girls");
}

TEST(DemoStep, IndicesCountOriginalBankThenDestinationBank) {
    const std::vector<const char*> original = {"o0", "o1", "o2"};
    const std::vector<const char*> destination = {"d0", "d1"};
    // With three passengers on the original bank, 0 to 2 pick from it and 3 and 4 pick from the
    // destination, so 3 becomes destination[0]. Both -1 and 5, one past the last passenger, give
    // an empty seat.
    const DemoStepId id{{3, 0, 5, -1, 4}};
    const auto step = MakeDemoStep(id, original, destination);
    EXPECT_EQ(step.boardingPassengers1,
              (std::vector<const char*>{"d0", "o0", nullptr, nullptr, "d1"}));
}

// Scripts tap characters by these names, and the content tools write scripts with them.
TEST(CastObjectNames, KindsThatRepeatAreNumberedInCastOrder) {
    // The suffix depends on the whole cast: Farmer and Cat occur once and stay bare, while the
    // first Passenger already gets #1 because others follow.
    std::vector<CharacterConfig> cast(5);
    const ObjectType kinds[] = {ObjectType::Passenger, ObjectType::Farmer, ObjectType::Passenger,
                                ObjectType::Cat, ObjectType::Passenger};
    for (std::size_t i = 0; i < cast.size(); ++i) {
        cast[i].objectType = kinds[i];
    }
    EXPECT_EQ(
        CastObjectNames(cast),
        (std::vector<std::string>{"Passenger#1", "Farmer", "Passenger#2", "Cat", "Passenger#3"}));
    EXPECT_TRUE(CastObjectNames({}).empty());
}

TEST(BoatSeats, AuthoredAnchorsForTwoAndThreeElseSpreadAcrossTheHull) {
    EXPECT_EQ(BoatSeatXs(2), (std::vector<float>{215.0f, 425.0f}));
    EXPECT_EQ(BoatSeatXs(3), (std::vector<float>{165.0f, 320.0f, 475.0f}));
    // Zero seats is treated like one and still gives the middle of the hull, 320. Five seats run
    // from 140 to 500 in steps of 90 around that same middle.
    EXPECT_EQ(BoatSeatXs(1), (std::vector<float>{320.0f}));
    EXPECT_EQ(BoatSeatXs(0), (std::vector<float>{320.0f}));
    EXPECT_EQ(BoatSeatXs(5), (std::vector<float>{140.0f, 230.0f, 320.0f, 410.0f, 500.0f}));
}

}  // namespace
}  // namespace Orlek::Tessaly
