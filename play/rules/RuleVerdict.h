// Whether a group of characters breaks one of the level's rules, and which characters to show.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <vector>

#include "data/Constraint.h"
#include "play/rules/KindSetChecks.h"

namespace Orlek::Tessaly::Rules {

/// The first broken rule: its position in the level's list, its message and who to highlight.
template <PassengerHandle E>
struct RuleBreak {
    std::size_t ruleIndex = 0;
    std::string failDescription;
    std::vector<E> failPassengers;
};

/// One character per rule kind, in rule order; a repeated kind picks a different character.
template <PassengerGroup List, class E = std::ranges::range_value_t<List>>
std::vector<E> SelectFailPassengers(std::span<const ObjectType> ruleKinds, const List& list) {
    std::vector<E> remaining(std::ranges::begin(list), std::ranges::end(list));
    std::vector<E> selected;
    for (const ObjectType kind : ruleKinds) {
        const E found = Utils::GetPassengerByObjectType(remaining, kind);
        if (IsPresent(found)) {
            selected.push_back(found);
            remaining.erase(std::find(remaining.begin(), remaining.end(), found));
        }
    }
    return selected;
}

/// Every non-empty entry of the group, in group order.
template <PassengerGroup Group, class E = std::ranges::range_value_t<Group>>
std::vector<E> GenerateFailPassengers(const Group& group) {
    std::vector<E> all;
    for (const auto& entry : group) {
        if (IsPresent(entry)) {
            all.push_back(entry);
        }
    }
    return all;
}

/// The verdict of one rule on the group; empty when the rule holds. `ruleIndex` is left 0.
template <PassengerGroup Group, class E = std::ranges::range_value_t<Group>>
std::optional<RuleBreak<E>> HasViolatedConstraint(const Constraint& rule, const Group& group) {
    const std::span<const ObjectType> ruleKinds(rule.objectTypes);
    switch (rule.type) {
        case ConstraintType::Contain:
            // Extra characters do not matter: the rule's kinds are enough to break it.
            if (Utils::IsContainSubSet(ruleKinds, Utils::GenerateObjectTypeList(group))) {
                return RuleBreak<E>{0, rule.failDesc, SelectFailPassengers(ruleKinds, group)};
            }
            return std::nullopt;
        case ConstraintType::Equal:
            // Only exactly these kinds, nobody else (the cat alone on a bank).
            if (Utils::AreSetsEqual(ruleKinds, Utils::GenerateObjectTypeList(group))) {
                return RuleBreak<E>{0, rule.failDesc, GenerateFailPassengers(group)};
            }
            return std::nullopt;
        case ConstraintType::Weight:
            if (Utils::IsOverload(rule.boatLoad, group)) {
                return RuleBreak<E>{0, rule.failDesc, GenerateFailPassengers(group)};
            }
            return std::nullopt;
    }
    // A rule of an unknown type is never broken.
    return std::nullopt;
}

/// The first rule, in the level's order, that the group breaks; empty when all hold.
template <PassengerGroup Group, class E = std::ranges::range_value_t<Group>>
std::optional<RuleBreak<E>> CheckConstraints(std::span<const Constraint> rules,
                                             const Group& group) {
    for (std::size_t i = 0; i < rules.size(); ++i) {
        if (auto broken = HasViolatedConstraint(rules[i], group)) {
            broken->ruleIndex = i;
            return broken;
        }
    }
    return std::nullopt;
}

}  // namespace Orlek::Tessaly::Rules
