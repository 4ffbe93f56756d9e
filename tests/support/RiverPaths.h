// Replays a free-play path on a level's cast, character by character, for the search tests.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "play/rules/BoatRules.h"
#include "play/rules/RiverLevel.h"
#include "play/rules/RuleVerdict.h"

namespace Orlek::Tessaly::Testing {

/// Why the crossings (demo indices aboard each) do not win the level in free play, or nothing
/// when they do. Between crossings everyone gets out; a Farmer aboard the last crossing counts
/// as on neither bank for the win.
inline std::optional<std::string> FreePlayPathFault(const Rules::RiverLevel& level,
                                                    const std::vector<std::vector<int>>& path) {
    const std::size_t n = level.members.size();
    // True means the destination bank. Members may start there, and those have to finish on the
    // other side.
    std::vector<bool> across(n);
    for (std::size_t i = 0; i < n; ++i) {
        across[i] = level.members[i].onDestination;
    }
    bool boatAcross = false;
    // Collects pointers into level.members in cast order; they are valid only while `level` is.
    const auto group = [&](auto&& belongs) {
        std::vector<const Rules::CastMember*> members;
        for (std::size_t i = 0; i < n; ++i) {
            if (belongs(i)) {
                members.push_back(&level.members[i]);
            }
        }
        return members;
    };
    const auto breaks = [&](const std::vector<const Rules::CastMember*>& members) {
        return Rules::CheckConstraints(level.constraints, members).has_value();
    };
    for (std::size_t step = 0; step < path.size(); ++step) {
        const std::string at = "crossing " + std::to_string(step + 1) + ": ";
        std::vector<bool> aboard(n);
        int seats = 0;
        bool rower = false;
        for (const int index : path[step]) {
            // The sign is tested before the cast to an unsigned type, and the range before
            // aboard[index] is read. The last test refuses a character listed twice, such as {0,
            // 0}.
            if (index < 0 || static_cast<std::size_t>(index) >= n || aboard[index]) {
                return at + "bad index " + std::to_string(index);
            }
            const Rules::CastMember& m = level.members[static_cast<std::size_t>(index)];
            if (across[index] != boatAcross) {
                return at + "index " + std::to_string(index) + " is on the other bank";
            }
            aboard[index] = true;
            seats += m.slotInBoat;
            rower = rower || m.canRow;
        }
        // Seats and heads are limited separately. With slotNum 2, riders taking 1 and 2 seats need
        // 3 and are refused; the head count also stops riders who take no seat.
        if (!rower || seats > level.slotNum ||
            path[step].size() > static_cast<std::size_t>(level.slotNum)) {
            return at + "the boat cannot leave";
        }
        const auto onBank = [&](bool bankAcross) {
            // `bankAcross` is captured by value because the returned lambda is used after this
            // call has ended.
            return [&, bankAcross](std::size_t i) { return !aboard[i] && across[i] == bankAcross; };
        };
        const auto inBoat = [&](std::size_t i) { return static_cast<bool>(aboard[i]); };
        // Runs before any position changes: departure looks at those left behind, arrival at the
        // riders together with those already on the far bank.
        if ((level.checks.departureCheck && breaks(group(onBank(boatAcross)))) ||
            (level.checks.onBoatCheck && breaks(group(inBoat))) ||
            (level.checks.arrivalCheck && breaks(group([&](std::size_t i) {
                 return aboard[i] || (across[i] == !boatAcross);
             })))) {
            return at + "a rule breaks";
        }
        boatAcross = !boatAcross;
        for (std::size_t i = 0; i < n; ++i) {
            if (aboard[i]) {
                across[i] = boatAcross;
            }
        }
        if (step + 1 == path.size()) {
            bool won = boatAcross;
            for (std::size_t i = 0; i < n; ++i) {
                // A rider who stays seated counts as done. Everyone else must have changed banks,
                // so a member who began on the destination has to end on the original side.
                const bool seated = aboard[i] && !Rules::StepsOutOnLanding(level.members[i].type);
                won = won && (seated || across[i] != level.members[i].onDestination);
            }
            if (!won) {
                return std::string("the last crossing does not win");
            }
        }
    }
    // The loop never runs for an empty path, so without this test it would be reported as a win.
    if (path.empty()) {
        return std::string("no crossings");
    }
    return std::nullopt;
}

}  // namespace Orlek::Tessaly::Testing
