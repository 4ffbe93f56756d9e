// The rules read the engine's checked references as they read plain pointers.
#include <gtest/gtest.h>

#include <array>

#include "engine/scene/Ref.h"
#include "play/rules/BoatRules.h"
#include "play/rules/RuleVerdict.h"
#include "tests/support/RiverLevels.h"

namespace Orlek::Tessaly {
namespace {

using enum ObjectType;

// Feeds a minimal passenger through the constraint and boatman rules by way of Engine::Ref.
// Deriving from Engine::Object lets a Ref point at it, while Type, Weight and CanRow supply what
// the rules read.
class Character : public Engine::Object {
public:
    Character(ObjectType type, bool canRow) : type_(type), canRow_(canRow) {}
    ObjectType Type() const { return type_; }
    int Weight() const { return 0; }
    bool CanRow() const { return canRow_; }

private:
    ObjectType type_;
    bool canRow_;
};

// Both handle kinds must meet the concept, so losing either one stops the build here.
static_assert(Rules::PassengerHandle<Engine::Ref<Character>>);
static_assert(Rules::PassengerHandle<const Character*>);

TEST(EngineHandle, SeatArraysOfReferencesAreChecked) {
    Character farmer(Farmer, true), wolf(Wolf, false), goat(Goat, false);
    const std::array<Engine::Ref<Character>, 3> seats{Engine::Ref<Character>(), &goat, &wolf};
    // Seat 0 is empty and gets skipped. The broken pair comes back in the rule's order, wolf then
    // goat, though the goat sits first.
    const auto broken = Rules::CheckConstraints(
        std::vector{Testing::Rule(ConstraintType::Contain, {Wolf, Goat})}, seats);
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->failPassengers, (std::vector<Engine::Ref<Character>>{&wolf, &goat}));
    EXPECT_FALSE(Rules::HasBoatMan(seats));
    EXPECT_TRUE(Rules::HasBoatMan(std::array<Engine::Ref<Character>, 1>{&farmer}));
}

}  // namespace
}  // namespace Orlek::Tessaly
