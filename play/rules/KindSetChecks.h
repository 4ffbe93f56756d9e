// Multiset tests on character kinds that every rule check is built from.
#pragma once

#include <cstdint>
#include <ranges>
#include <span>
#include <vector>

#include "data/Enums.h"
#include "play/rules/PassengerHandle.h"

namespace Orlek::Tessaly::Utils {

/// The kinds of the non-empty entries, in order.
template <Rules::PassengerGroup Group>
std::vector<ObjectType> GenerateObjectTypeList(const Group& group) {
    std::vector<ObjectType> kinds;
    for (const auto& entry : group) {
        if (Rules::IsPresent(entry)) {
            kinds.push_back(entry->Type());
        }
    }
    return kinds;
}

/// True when every rule kind, repetitions counted, occurs in `kinds`. Works on its own copy:
/// each match removes the first remaining occurrence, so a repeated kind needs repeated entries.
bool IsContainSubSet(std::span<const ObjectType> ruleKinds, std::vector<ObjectType> kinds);

/// True when `kinds` and the rule kinds are equal as multisets.
bool AreSetsEqual(std::span<const ObjectType> ruleKinds, const std::vector<ObjectType>& kinds);

/// True when the weights of the non-empty entries add up to strictly more than the capacity.
template <Rules::PassengerGroup Group>
bool IsOverload(int loadCapacity, const Group& group) {
    // 64-bit sum: authored weights must not wrap around into a pass.
    std::int64_t total = 0;
    for (const auto& entry : group) {
        if (Rules::IsPresent(entry)) {
            total += entry->Weight();
        }
    }
    return total > loadCapacity;
}

/// The first non-empty entry of that kind, or an empty entry when there is none.
template <Rules::PassengerGroup List>
std::ranges::range_value_t<List> GetPassengerByObjectType(const List& list, ObjectType kind) {
    for (const auto& entry : list) {
        if (Rules::IsPresent(entry) && entry->Type() == kind) {
            return entry;
        }
    }
    return {};
}

}  // namespace Orlek::Tessaly::Utils
