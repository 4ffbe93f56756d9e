// The controller's rule checks: play/rules gives the verdict, the controller keeps it for the
// fail popup and the highlighted characters.
#include <span>

#include "play/Boat.h"
#include "play/ControllerMain.h"
#include "play/Passenger.h"
#include "play/rules/CrossingCheck.h"

namespace Orlek::Tessaly::Problem01 {

void ControllerMain::RecordFailure(const Rules::CrossingFailure<Engine::Ref<Passenger>>& failure) {
    // The highlighted characters accumulate until undo or reset clears them.
    failPassengers.insert(failPassengers.end(), failure.broken.failPassengers.begin(),
                          failure.broken.failPassengers.end());
    failDescription = failure.broken.failDescription;
    failLocation = failure.failLocation;
}

Rules::CrossingChecks ControllerMain::Checks() const {
    return Rules::CrossingChecks{departureCheck, onBoatCheck, arrivalCheck};
}

bool ControllerMain::HasViolatedConstraints() {
    // In mid-river the boat still lies at the bank it left.
    const auto failure =
        Rules::HasViolatedConstraints(std::span<const Constraint>(constraints), Checks(),
                                      boat->Location(), BoatBankList(), boat->GetPassengers());
    if (failure) {
        RecordFailure(*failure);
    }
    return failure.has_value();
}

bool ControllerMain::HasViolatedOnArrivalBank() {
    // On landing the boat lies at the arrival bank, everyone still aboard.
    const auto failure =
        Rules::HasViolatedOnLanding(std::span<const Constraint>(constraints), Checks(),
                                    boat->Location(), BoatBankList(), boat->GetPassengers());
    if (failure) {
        RecordFailure(*failure);
    }
    return failure.has_value();
}

}  // namespace Orlek::Tessaly::Problem01
