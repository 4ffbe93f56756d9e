// Boarding limits.
#include "play/rules/BoatRules.h"

#include <cstdint>

namespace Orlek::Tessaly::Rules {

bool CanAcceptPassenger(int slotNum, int currentSlotNum, int passengerSlot) {
    // 64-bit: a huge authored seat count must not wrap around into "fits".
    return std::int64_t{slotNum} >= std::int64_t{passengerSlot} + currentSlotNum;
}

}  // namespace Orlek::Tessaly::Rules
