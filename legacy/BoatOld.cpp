// The legacy boat's seats, load label and crossing.
#include "legacy/BoatOld.h"

#include <cmath>
#include <stdexcept>

#include "core/TextFormat.h"
#include "core/event/EventManager.h"
#include "data/GameSettingSO.h"
#include "data/Strings.h"
#include "engine/time/Time.h"
#include "legacy/PassengerOld.h"
#include "play/rules/BoatRules.h"

namespace Orlek::Tessaly {

namespace {
// Runs the boat between Waiting and Crossing. SetState(Crossing) picks the opposite bank as
// target, then Update moves and scales the boat each frame until Land puts it on that bank. Until
// then `location` still names the bank it left, and the direction, the scale and Revert rely on
// that. Demo and normal play have separate seat lists but share the load counters and the
// location, which Init saves on entering the demo and ResumeNormalMode restores. Awake has to run
// first, as it sizes the seats and derives the crossing time.
float Distance(const Engine::Vector3& a, const Engine::Vector3& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                     (a.z - b.z) * (a.z - b.z));
}

Engine::Vector3 MoveTowards(const Engine::Vector3& from, const Engine::Vector3& to,
                            float maxDelta) {
    const float dist = Distance(from, to);
    // Returning the target itself when it is within reach prevents overshoot and avoids dividing
    // by zero. Otherwise, with a distance of 10 and `maxDelta` 2, `k` is 0.2 and the step covers a
    // fifth of the way.
    if (dist <= maxDelta || dist == 0.0f) {
        return to;
    }
    const float k = maxDelta / dist;
    return {from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k,
            from.z + (to.z - from.z) * k};
}
}  // namespace

void BoatOld::Awake() {
    normalPassengers.assign(static_cast<std::size_t>(std::max(0, slotNum)), {});
    demoPassengers.assign(static_cast<std::size_t>(std::max(0, slotNum)), {});
    if (gameSettings) {
        speed = gameSettings->BoatSpeed();
        minScale = gameSettings->MinScale();
        maxScale = gameSettings->MaxScale();
    }
    // The negated test also refuses NaN, which `speed <= 0` would let through to the division
    // below.
    if (!(speed > 0.0f)) {
        throw std::runtime_error("Speed of boat cannot be 0");
    }
    // Worked out once: anchors 6 units apart at speed 2 give 3 seconds. Update ends the crossing
    // by this time, not by the position reached.
    crossingTime = Distance(AnchorOf(ObjectLocation::OriginalBank),
                            AnchorOf(ObjectLocation::DestinationBank)) /
                   speed;
}

void BoatOld::OnEnable() {
    using Core::Event::EventManager;
    onTheMiddleEvent = EventManager::GetEventObject<OnTheMiddleOfRiverEvent>();
    finishCrossingEvent = EventManager::GetEventObject<FinishCrossingEvent>();
    updateGoBtnEvent = EventManager::GetEventObject<UpdateGoBtnEvent>();
}

std::vector<Engine::Ref<PassengerOld>>& BoatOld::Current() {
    return gameMode == GameMode::Demo ? demoPassengers : normalPassengers;
}

const std::vector<Engine::Ref<PassengerOld>>& BoatOld::GetPassengers() const {
    return gameMode == GameMode::Demo ? demoPassengers : normalPassengers;
}

void BoatOld::Init(GameMode mode) {
    // Saved before the reset below clears them. The normal seat list needs no copy, because demo
    // play uses the other one.
    if (mode == GameMode::Demo) {
        savedWeightLoad = currentWeightLoad;
        savedCurrentSlotNum = currentSlotNum;
        savedLocaltion = location;
    }
    // Set before the loop, since Current() picks the seat list by mode.
    gameMode = mode;
    for (auto& seat : Current()) {
        seat = {};
    }
    currentSlotNum = 0;
    currentWeightLoad = 0;
    UpdateLoadDisplay();
    SetLocation(ObjectLocation::OriginalBank);
    state = BoatState::Waiting;
    ApplyScale(maxScale);
    PublishGoButton();
}

void BoatOld::SetState(BoatState value) {
    state = value;
    if (value == BoatState::Crossing) {
        nextDestination =
            AnchorOf(location == ObjectLocation::DestinationBank ? ObjectLocation::OriginalBank
                                                                 : ObjectLocation::DestinationBank);
        movingTimer = 0.0f;
        // Cleared here so that each crossing can announce its middle once.
        hasSentOnMiddleEvent = false;
    } else if (value == BoatState::Waiting) {
        ApplyScale(location == ObjectLocation::DestinationBank ? minScale : maxScale);
    }
}

bool BoatOld::CanAcceptPassenger(int passengerSlot) const {
    return Rules::CanAcceptPassenger(slotNum, currentSlotNum, passengerSlot);
}

void BoatOld::AcceptPassenger(PassengerOld* passenger) {
    auto& seats = Current();
    // Takes the first empty seat. A passenger fills one entry whatever its SlotInBoat, and the
    // counter carries the width. With no empty seat the counters stay as they are.
    for (std::size_t i = 0; i < seats.size(); ++i) {
        if (seats[i]) {
            continue;
        }
        seats[i] = passenger;
        passenger->SetLocation(ObjectLocation::OnBoat);
        // Seated characters ride with the boat.
        if (i < slotTransforms.size() && slotTransforms[i]) {
            passenger->SitOn(slotTransforms[i].Get());
        }
        currentWeightLoad += passenger->Weight();
        currentSlotNum += passenger->SlotInBoat();
        UpdateLoadDisplay();
        break;
    }
    PublishGoButton();
}

void BoatOld::RemovePassenger(PassengerOld* passenger) {
    // The counters drop only if the passenger is found in a seat, so removing one who is not
    // aboard leaves the load unchanged.
    for (auto& seat : Current()) {
        if (seat.Get() != passenger) {
            continue;
        }
        seat = {};
        currentWeightLoad -= passenger->Weight();
        currentSlotNum -= passenger->SlotInBoat();
        UpdateLoadDisplay();
        // Back among the characters, standing at this bank's anchor at the bank's scale.
        passenger->StepOffBoat();
        const float scale = location == ObjectLocation::DestinationBank ? minScale : maxScale;
        passenger->transform()->SetLocalScale(Engine::Vector3{scale, scale, scale});
        passenger->SetLocation(location);
        break;
    }
    PublishGoButton();
}

bool BoatOld::HasBoatMan() const {
    return Rules::HasBoatMan(GetPassengers());
}

void BoatOld::Revert(bool isCrossingMiddle) {
    // Stopped in mid-river, `location` still names the bank the boat left, so it goes back there
    // as is. After landing it names the new bank and has to be flipped first.
    if (!isCrossingMiddle) {
        location = location == ObjectLocation::DestinationBank ? ObjectLocation::OriginalBank
                                                               : ObjectLocation::DestinationBank;
    }
    SetLocation(location);
    state = BoatState::Waiting;
    ApplyScale(location == ObjectLocation::DestinationBank ? minScale : maxScale);
}

void BoatOld::ResumeNormalMode() {
    gameMode = GameMode::Normal;
    currentSlotNum = savedCurrentSlotNum;
    currentWeightLoad = savedWeightLoad;
    UpdateLoadDisplay();
    SetLocation(savedLocaltion);
    // The normal list kept its passengers through the demo; this puts them back on their seat
    // transforms.
    for (std::size_t i = 0; i < normalPassengers.size() && i < slotTransforms.size(); ++i) {
        if (PassengerOld* p = normalPassengers[i].Get(); p != nullptr && slotTransforms[i]) {
            p->SetLocation(ObjectLocation::OnBoat);
            p->SitOn(slotTransforms[i].Get());
        }
    }
    state = BoatState::Waiting;
    ApplyScale(location == ObjectLocation::DestinationBank ? minScale : maxScale);
    PublishGoButton();
}

void BoatOld::Update() {
    if (state != BoatState::Crossing) {
        return;
    }
    movingTimer += Engine::Time::deltaTime();
    if (movingTimer >= crossingTime) {
        Land();
        return;
    }
    if (movingTimer >= crossingTime * 0.5f && !hasSentOnMiddleEvent) {
        hasSentOnMiddleEvent = true;
        if (onTheMiddleEvent != nullptr) {
            onTheMiddleEvent->Invoke();
        }
        if (state != BoatState::Crossing) {
            return;  // a broken rule stopped the boat in mid-river
        }
    }
    transform()->SetPosition(
        MoveTowards(transform()->position(), nextDestination, speed * Engine::Time::deltaTime()));
    // Unclamped: the scale follows the time share, from one bank's scale to the other's.
    const float t = crossingTime > 0.0f ? movingTimer / crossingTime : 1.0f;
    // With scales 1 and 0.6, a quarter of the way gives 0.9 when leaving the original bank and 0.7
    // when coming back.
    ApplyScale(location == ObjectLocation::OriginalBank ? maxScale - t * (maxScale - minScale)
                                                        : minScale + t * (maxScale - minScale));
}

void BoatOld::Land() {
    SetLocation(location == ObjectLocation::DestinationBank ? ObjectLocation::OriginalBank
                                                            : ObjectLocation::DestinationBank);
    // Waiting is set before the event goes out, so listeners find the boat landed.
    state = BoatState::Waiting;
    ApplyScale(location == ObjectLocation::DestinationBank ? minScale : maxScale);
    if (finishCrossingEvent != nullptr) {
        finishCrossingEvent->Invoke();
    }
}

void BoatOld::ApplyScale(float scale) {
    transform()->SetLocalScale(Engine::Vector3{scale, scale, scale});
}

void BoatOld::UpdateLoadDisplay() {
    if (!loadText) {
        return;
    }
    const int current = loadType == BoatLoadType::Weight ? currentWeightLoad : currentSlotNum;
    const int capacity = loadType == BoatLoadType::Weight ? weightLoad : slotNum;
    // Rounds up, so a small load never shows as zero: 1 of 3 gives (100 + 2) / 3 = 34. A capacity
    // of zero or less shows 0.
    const int percent = capacity > 0 ? (current * 100 + capacity - 1) / capacity : 0;
    loadText->SetText(Core::FormatText(Strings::BoatLoadFormat, {std::to_string(percent)}));
}

void BoatOld::PublishGoButton() {
    // The event is null until OnEnable has fetched it; calls before that publish nothing.
    if (updateGoBtnEvent != nullptr) {
        updateGoBtnEvent->Invoke(HasBoatMan());
    }
}

}  // namespace Orlek::Tessaly
