// One table per enumeration, in number order; the templates are instantiated for every one.
#include "data/EnumNames.h"

#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace Orlek::Tessaly {
namespace {

// Declared without a body, so using an enumeration that has no table below is a compile error
// instead of an empty name.
template <typename E>
struct Table;

// A name's position is its enumerator's number, here and in the tables below: "Goat" at index 2
// stands for value 2. Reordering the enumeration or inserting into it means changing its table in
// the same way. The written array size catches a surplus name at compile time, but a missing one
// only leaves an empty string at the end, which EnumFromName would then match for an empty input.
template <>
struct Table<ObjectType> {
    static constexpr std::string_view label = "kind";
    static constexpr std::array<std::string_view, 20> names = {
        "Farmer",   "Wolf",     "Goat",     "Cabbage", "Passenger", "Among_1", "Among_2",
        "Among_3",  "Among_4",  "Among_5",  "Among_6", "Cat",       "Strong",  "Weak",
        "Farmer_1", "Farmer_2", "Farmer_3", "Bag_1",   "Bag_2",     "Bag_3"};
};
template <>
struct Table<ObjectLocation> {
    static constexpr std::string_view label = "location";
    static constexpr std::array<std::string_view, 3> names = {"OriginalBank", "DestinationBank",
                                                              "OnBoat"};
};
template <>
struct Table<BoatState> {
    static constexpr std::string_view label = "boat state";
    static constexpr std::array<std::string_view, 3> names = {"Waiting", "Crossing", "Finishing"};
};
// "Crossing" and "Finishing" are also boat states, with other numbers: 1 and 2 there, 3 and 5
// here. A name therefore means something only together with its enumeration.
template <>
struct Table<PlayingState> {
    static constexpr std::string_view label = "playing state";
    static constexpr std::array<std::string_view, 6> names = {
        "Init", "Selecting", "PreCrossing", "Crossing", "PostCrossing", "Finishing"};
};
template <>
struct Table<GameResult> {
    static constexpr std::string_view label = "game result";
    static constexpr std::array<std::string_view, 2> names = {"Win", "Lose"};
};
template <>
struct Table<GameMode> {
    static constexpr std::string_view label = "game mode";
    static constexpr std::array<std::string_view, 2> names = {"Normal", "Demo"};
};
template <>
struct Table<LevelStatus> {
    static constexpr std::string_view label = "level status";
    static constexpr std::array<std::string_view, 3> names = {"Locked", "Undone", "Done"};
};
template <>
struct Table<RunningMode> {
    static constexpr std::string_view label = "running mode";
    static constexpr std::array<std::string_view, 4> names = {"Reset", "Development", "Publisher",
                                                              "Production"};
};
template <>
struct Table<ConstraintType> {
    static constexpr std::string_view label = "rule kind";
    static constexpr std::array<std::string_view, 3> names = {"Contain", "Equal", "Weight"};
};
template <>
struct Table<BoatLoadType> {
    static constexpr std::string_view label = "load type";
    static constexpr std::array<std::string_view, 2> names = {"Slot", "Weight"};
};
// The order differs from ObjectLocation: "OnBoat" is 1 here and 2 there, so convert between the
// two by name or by case, not by casting the number.
template <>
struct Table<FailLocation> {
    static constexpr std::string_view label = "fail location";
    static constexpr std::array<std::string_view, 3> names = {"OriginalBank", "OnBoat",
                                                              "DestinationBank"};
};
template <>
struct Table<ResetCallLocation> {
    static constexpr std::string_view label = "reset call location";
    static constexpr std::array<std::string_view, 2> names = {"FromFailPopup", "Other"};
};
template <>
struct Table<RewardType> {
    static constexpr std::string_view label = "reward type";
    static constexpr std::array<std::string_view, 1> names = {"Key"};
};
template <>
struct Table<NoticeFlyingDirection> {
    static constexpr std::string_view label = "direction";
    static constexpr std::array<std::string_view, 2> names = {"Up", "Down"};
};
template <>
struct Table<Navigation> {
    static constexpr std::string_view label = "navigation";
    static constexpr std::array<std::string_view, 5> names = {"NoWhere", "ResetLevel", "NextLevel",
                                                              "LevelSelect", "SkipLevel"};
};

}  // namespace

// Scans the table from the front and turns the matching index into the value, so "Wolf" gives
// ObjectType 1 while "wolf" matches nothing and gives nullopt. If a table held the same name
// twice, the lower number would win.
template <typename E>
std::optional<E> EnumFromName(std::string_view name) {
    const auto& names = Table<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<E>(i);
        }
    }
    return std::nullopt;
}

// The returned view points at a string literal, so it stays valid for the whole run and callers
// may keep it without copying.
template <typename E>
std::string_view EnumName(E value) {
    const auto number = static_cast<std::underlying_type_t<E>>(value);
    const auto& names = Table<E>::names;
    // An enum variable can hold a number that has no enumerator, and this check keeps such a
    // number from indexing past the table. RewardType has one name, so 0 gives "Key" and 1 gives
    // an empty view.
    if (number < 0 || static_cast<std::size_t>(number) >= names.size()) {
        return {};
    }
    return names[static_cast<std::size_t>(number)];
}

// No parameter mentions E, so callers have to spell it out, as in EnumLabel<GameMode>().
template <typename E>
std::string_view EnumLabel() {
    return Table<E>::label;
}

// The header only declares the three templates, so other source files link against the
// instantiations made here. A new enumeration needs both a Table specialisation and a line in the
// list below; without that line, its callers elsewhere compile but fail to link.
#define TESSALY_ENUM_NAMES(E)                                    \
    template std::optional<E> EnumFromName<E>(std::string_view); \
    template std::string_view EnumName<E>(E);                    \
    template std::string_view EnumLabel<E>();

// The list has to follow the template definitions and the tables, since each line generates code
// from both.
TESSALY_ENUM_NAMES(ObjectType)
TESSALY_ENUM_NAMES(ObjectLocation)
TESSALY_ENUM_NAMES(BoatState)
TESSALY_ENUM_NAMES(PlayingState)
TESSALY_ENUM_NAMES(GameResult)
TESSALY_ENUM_NAMES(GameMode)
TESSALY_ENUM_NAMES(LevelStatus)
TESSALY_ENUM_NAMES(RunningMode)
TESSALY_ENUM_NAMES(ConstraintType)
TESSALY_ENUM_NAMES(BoatLoadType)
TESSALY_ENUM_NAMES(FailLocation)
TESSALY_ENUM_NAMES(ResetCallLocation)
TESSALY_ENUM_NAMES(RewardType)
TESSALY_ENUM_NAMES(NoticeFlyingDirection)
TESSALY_ENUM_NAMES(Navigation)
#undef TESSALY_ENUM_NAMES

}  // namespace Orlek::Tessaly
