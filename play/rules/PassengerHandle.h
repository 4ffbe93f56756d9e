// What the river rules need from a character: a nullable handle with a kind and a weight.
#pragma once

#include <concepts>
#include <ranges>

#include "data/Enums.h"

namespace Orlek::Tessaly::Rules {

/// A seat or list entry the rules can read: empty when false, else `->Type()` and `->Weight()`.
/// Raw pointers, checked references of the engine and the tools' own values all qualify.
template <class E>
concept PassengerHandle = std::default_initializable<E> && std::equality_comparable<E> &&
    requires(const E& e) {
    static_cast<bool>(e);
    { e->Type() } -> std::convertible_to<ObjectType>;
    { e->Weight() } -> std::convertible_to<int>;
};

/// A seat array or bank list of such entries.
template <class G>
concept PassengerGroup =
    std::ranges::input_range<G> && PassengerHandle<std::ranges::range_value_t<G>>;

/// True when the entry holds a character (free boat seats are empty entries).
template <PassengerHandle E>
bool IsPresent(const E& entry) {
    return static_cast<bool>(entry);
}

}  // namespace Orlek::Tessaly::Rules
