// Who may board, who can row, who steps out on landing, and when a level is won.
#pragma once

#include <ranges>
#include <vector>

#include "data/Enums.h"
#include "play/rules/PassengerHandle.h"

namespace Orlek::Tessaly::Rules {

/// True when a character taking `passengerSlot` seats still fits. Only seats limit boarding,
/// never weight.
bool CanAcceptPassenger(int slotNum, int currentSlotNum, int passengerSlot);

/// True when the seat array has an empty entry. A character that fits by seat count but finds
/// no free entry (it takes no seat) must be refused, or it would leave its bank for nowhere.
template <PassengerGroup Seats>
bool HasFreeSeat(const Seats& seats) {
    for (const auto& seat : seats) {
        if (!IsPresent(seat)) {
            return true;
        }
    }
    return false;
}

/// Why a character standing at the boat's bank may not board.
enum class BoardingRefusal {
    None,        ///< it boards
    NoRoom,      ///< its seats do not fit beside those taken
    NoFreeSeat,  ///< it fits by seat count, but every seat entry is taken (it takes no seat)
};

/// The boarding test of a character taking `passengerSlot` seats: first the seat count, then a
/// free seat entry.
template <PassengerGroup Seats>
BoardingRefusal CheckBoarding(int slotNum, int currentSlotNum, int passengerSlot,
                              const Seats& seats) {
    if (!CanAcceptPassenger(slotNum, currentSlotNum, passengerSlot)) {
        return BoardingRefusal::NoRoom;
    }
    if (!HasFreeSeat(seats)) {
        return BoardingRefusal::NoFreeSeat;
    }
    return BoardingRefusal::None;
}

/// True when some seated character can row (`->CanRow()`); false for a boat without seats.
template <PassengerGroup Seats>
bool HasBoatMan(const Seats& seats) {
    for (const auto& seat : seats) {
        if (IsPresent(seat) && seat->CanRow()) {
            return true;
        }
    }
    return false;
}

/// True for every kind that gets out of the boat when it lands: all but `Farmer`.
constexpr bool StepsOutOnLanding(ObjectType kind) {
    return kind != ObjectType::Farmer;
}

/// Who gets out when the boat lands, in seat order: every seated character but the `Farmer`s,
/// who stay aboard. Taken before anyone moves, since stepping out empties the seats.
template <PassengerGroup Seats, class E = std::ranges::range_value_t<Seats>>
std::vector<E> WhoStepsOut(const Seats& seats) {
    std::vector<E> leaving;
    for (const auto& seat : seats) {
        if (IsPresent(seat) && StepsOutOnLanding(seat->Type())) {
            leaving.push_back(seat);
        }
    }
    return leaving;
}

/// The win test, after the characters stepped out: the boat at the destination bank, nobody who
/// started on the original bank still stands there, nobody who started on the destination bank
/// stands there. `locationOf(entry)` gives an `ObjectLocation`; seated characters (`OnBoat`)
/// count as on neither bank.
template <std::ranges::input_range FromOriginal, std::ranges::input_range FromDestination,
          class LocationOf>
bool CheckSuccessCondition(ObjectLocation boatLocation, const FromOriginal& destinationResultSet,
                           const FromDestination& originalResultSet, LocationOf locationOf) {
    if (boatLocation != ObjectLocation::DestinationBank) {
        return false;
    }
    for (const auto& entry : destinationResultSet) {
        if (locationOf(entry) == ObjectLocation::OriginalBank) {
            return false;
        }
    }
    for (const auto& entry : originalResultSet) {
        if (locationOf(entry) == ObjectLocation::DestinationBank) {
            return false;
        }
    }
    return true;
}

}  // namespace Orlek::Tessaly::Rules
