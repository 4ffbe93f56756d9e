// Which group is checked at which moment of a crossing, and where a failure is shown.
#pragma once

#include <optional>
#include <ranges>
#include <span>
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

/// Mid-river, the bank the boat left: its list no longer holds the characters aboard.
template <PassengerGroup Bank, class E = std::ranges::range_value_t<Bank>>
std::optional<RuleBreak<E>> HasViolatedOnDepartureBank(std::span<const Constraint> rules,
                                                       const CrossingChecks& checks,
                                                       const Bank& departureBankList) {
    if (!checks.departureCheck) {
        return std::nullopt;
    }
    return CheckConstraints(rules, departureBankList);
}

/// Mid-river, the boat's seat array (free seats are empty entries and are ignored).
template <PassengerGroup Seats, class E = std::ranges::range_value_t<Seats>>
std::optional<RuleBreak<E>> HasViolatedOnBoat(std::span<const Constraint> rules,
                                              const CrossingChecks& checks, const Seats& seats) {
    if (!checks.onBoatCheck) {
        return std::nullopt;
    }
    return CheckConstraints(rules, seats);
}

/// On landing, the arrival bank's list followed by everyone still aboard: a seated `Farmer`
/// counts as standing on that bank.
template <PassengerGroup Bank, PassengerGroup Seats, class E = std::ranges::range_value_t<Seats>>
std::optional<RuleBreak<E>> HasViolatedOnArrivalBank(std::span<const Constraint> rules,
                                                     const CrossingChecks& checks,
                                                     const Bank& arrivalBankList,
                                                     const Seats& seats) {
    if (!checks.arrivalCheck) {
        return std::nullopt;
    }
    std::vector<E> group(std::ranges::begin(arrivalBankList), std::ranges::end(arrivalBankList));
    group.insert(group.end(), std::ranges::begin(seats), std::ranges::end(seats));
    return CheckConstraints(rules, group);
}

/// The mid-river check: the bank the boat left first, then the boat. `boatLocation` is still
/// the departure bank while the boat crosses.
template <PassengerGroup Bank, PassengerGroup Seats, class E = std::ranges::range_value_t<Seats>>
std::optional<CrossingFailure<E>> HasViolatedConstraints(std::span<const Constraint> rules,
                                                         const CrossingChecks& checks,
                                                         ObjectLocation boatLocation,
                                                         const Bank& departureBankList,
                                                         const Seats& seats) {
    if (auto broken = HasViolatedOnDepartureBank(rules, checks, departureBankList)) {
        return CrossingFailure<E>{FailLocationOf(boatLocation), std::move(*broken)};
    }
    if (auto broken = HasViolatedOnBoat(rules, checks, seats)) {
        return CrossingFailure<E>{FailLocation::OnBoat, std::move(*broken)};
    }
    return std::nullopt;
}

/// The landing check; `arrivalBank` is where the boat now lies.
template <PassengerGroup Bank, PassengerGroup Seats, class E = std::ranges::range_value_t<Seats>>
std::optional<CrossingFailure<E>> HasViolatedOnLanding(std::span<const Constraint> rules,
                                                       const CrossingChecks& checks,
                                                       ObjectLocation arrivalBank,
                                                       const Bank& arrivalBankList,
                                                       const Seats& seats) {
    if (auto broken = HasViolatedOnArrivalBank(rules, checks, arrivalBankList, seats)) {
        return CrossingFailure<E>{FailLocationOf(arrivalBank), std::move(*broken)};
    }
    return std::nullopt;
}

}  // namespace Orlek::Tessaly::Rules
