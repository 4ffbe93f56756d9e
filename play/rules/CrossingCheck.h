// Which group is checked at which moment of a crossing, and where a failure is shown.
#pragma once

#include <optional>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

#include "data/LevelMaster1SO.h"
#include "play/rules/RuleVerdict.h"

namespace Orlek::Tessaly::Rules {

/// The level's three check switches (default: the departure bank only).
struct CrossingChecks {
    bool departureCheck = true;
    bool onBoatCheck = false;
    bool arrivalCheck = false;
};

/// The switches as the level definition sets them.
CrossingChecks ChecksOf(const LevelMaster1SO& level);

/// The fail location of a bank (the two enumerations order their values differently).
FailLocation FailLocationOf(ObjectLocation bank);

/// A broken rule and where it was found.
template <PassengerHandle E>
struct CrossingFailure {
    FailLocation failLocation = FailLocation::OriginalBank;
    RuleBreak<E> broken;
};

// The order of the checks, once, for any way of holding a group: the controller's characters,
// the replay's values and the search's bit sets. `breaks(parts...)` is true when the group made
// of these parts, in this order, breaks a rule. A group is judged only when its switch is on and
// no group before it broke a rule, so a judge may keep the verdict of its last call.

/// Mid-river: the bank the boat left first, then the boat. The boat's location is still the
/// departure bank, and that bank no longer holds the characters aboard.
template <class Bank, class Boat, class Breaks>
std::optional<FailLocation> MidRiverFailure(const CrossingChecks& checks,
                                            ObjectLocation boatLocation, const Bank& departureBank,
                                            const Boat& boat, Breaks&& breaks) {
    if (checks.departureCheck && breaks(departureBank)) {
        return FailLocationOf(boatLocation);
    }
    if (checks.onBoatCheck && breaks(boat)) {
        return FailLocation::OnBoat;
    }
    return std::nullopt;
}

/// On landing: the arrival bank followed by everyone still aboard, before anyone steps out, so a
/// `Farmer` who stays seated counts as standing on that bank.
template <class Bank, class Boat, class Breaks>
std::optional<FailLocation> LandingFailure(const CrossingChecks& checks, ObjectLocation arrivalBank,
                                           const Bank& arrivalBankList, const Boat& boat,
                                           Breaks&& breaks) {
    if (checks.arrivalCheck && breaks(arrivalBankList, boat)) {
        return FailLocationOf(arrivalBank);
    }
    return std::nullopt;
}

/// Judges groups of characters with the level's rules and keeps the verdict of the last call.
template <PassengerHandle E>
class RuleJudge {
public:
    explicit RuleJudge(std::span<const Constraint> rules) : rules_(rules) {}

    template <PassengerGroup Group>
    bool operator()(const Group& group) {
        broken_ = CheckConstraints(rules_, group);
        return broken_.has_value();
    }

    template <PassengerGroup First, PassengerGroup Second>
    bool operator()(const First& first, const Second& second) {
        std::vector<E> group(std::ranges::begin(first), std::ranges::end(first));
        group.insert(group.end(), std::ranges::begin(second), std::ranges::end(second));
        return (*this)(group);
    }

    /// The failure found at `location`, with the rule that broke there.
    std::optional<CrossingFailure<E>> FailureAt(std::optional<FailLocation> location) {
        if (!location) {
            return std::nullopt;
        }
        return CrossingFailure<E>{*location, std::move(*broken_)};
    }

private:
    std::span<const Constraint> rules_;
    std::optional<RuleBreak<E>> broken_;
};

/// The mid-river check on characters: the bank the boat left first, then the boat's seat array
/// (free seats are empty entries and are ignored).
template <PassengerGroup Bank, PassengerGroup Seats, class E = std::ranges::range_value_t<Seats>>
std::optional<CrossingFailure<E>> HasViolatedConstraints(std::span<const Constraint> rules,
                                                         const CrossingChecks& checks,
                                                         ObjectLocation boatLocation,
                                                         const Bank& departureBankList,
                                                         const Seats& seats) {
    RuleJudge<E> judge(rules);
    return judge.FailureAt(MidRiverFailure(checks, boatLocation, departureBankList, seats, judge));
}

/// The landing check on characters; `arrivalBank` is where the boat now lies.
template <PassengerGroup Bank, PassengerGroup Seats, class E = std::ranges::range_value_t<Seats>>
std::optional<CrossingFailure<E>> HasViolatedOnLanding(std::span<const Constraint> rules,
                                                       const CrossingChecks& checks,
                                                       ObjectLocation arrivalBank,
                                                       const Bank& arrivalBankList,
                                                       const Seats& seats) {
    RuleJudge<E> judge(rules);
    return judge.FailureAt(LandingFailure(checks, arrivalBank, arrivalBankList, seats, judge));
}

}  // namespace Orlek::Tessaly::Rules
