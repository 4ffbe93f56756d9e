// The controller's rule checks: which group is checked when. The rules live in play/rules.
#include <span>

#include "play/Boat.h"
#include "play/ControllerMain.h"
#include "play/Passenger.h"
#include "play/rules/CrossingCheck.h"

namespace Orlek::Tessaly::Problem01 {

namespace {
Rules::CrossingChecks ChecksFrom(bool departure, bool onBoat, bool arrival) {
    return Rules::CrossingChecks{departure, onBoat, arrival};
}
}  // namespace

void ControllerMain::RecordBreak(const Rules::RuleBreak<Engine::Ref<Passenger>>& broken) {
    // Outputs accumulate until undo or reset clears them.
    failPassengers.insert(failPassengers.end(), broken.failPassengers.begin(),
                          broken.failPassengers.end());
    failDescription = broken.failDescription;
}

bool ControllerMain::HasViolatedOnDepartureBank() {
    auto broken = Rules::HasViolatedOnDepartureBank(
        std::span<const Constraint>(constraints),
        ChecksFrom(departureCheck, onBoatCheck, arrivalCheck), BoatBankList());
    if (broken) {
        RecordBreak(*broken);
    }
    return broken.has_value();
}

bool ControllerMain::HasViolatedOnBoat() {
    auto broken = Rules::HasViolatedOnBoat(std::span<const Constraint>(constraints),
                                           ChecksFrom(departureCheck, onBoatCheck, arrivalCheck),
                                           boat->GetPassengers());
    if (broken) {
        RecordBreak(*broken);
    }
    return broken.has_value();
}

bool ControllerMain::HasViolatedOnArrivalBank() {
    auto broken =
        Rules::HasViolatedOnArrivalBank(std::span<const Constraint>(constraints),
                                        ChecksFrom(departureCheck, onBoatCheck, arrivalCheck),
                                        BoatBankList(), boat->GetPassengers());
    if (broken) {
        RecordBreak(*broken);
    }
    return broken.has_value();
}

bool ControllerMain::HasViolatedConstraints() {
    if (HasViolatedOnDepartureBank()) {
        SetFailLocationOnBank();
        return true;
    }
    if (HasViolatedOnBoat()) {
        failLocation = FailLocation::OnBoat;
        return true;
    }
    return false;
}

void ControllerMain::SetFailLocationOnBank() {
    failLocation = Rules::FailLocationOf(boat->Location());
}

}  // namespace Orlek::Tessaly::Problem01
