// Check switches and fail locations of a crossing.
#include "play/rules/CrossingCheck.h"

namespace Orlek::Tessaly::Rules {

CrossingChecks ChecksOf(const LevelMaster1SO& level) {
    return CrossingChecks{level.DepartureCheck(), level.OnBoatCheck(), level.ArrivalCheck()};
}

FailLocation FailLocationOf(ObjectLocation bank) {
    return bank == ObjectLocation::DestinationBank ? FailLocation::DestinationBank
                                                   : FailLocation::OriginalBank;
}

}  // namespace Orlek::Tessaly::Rules
