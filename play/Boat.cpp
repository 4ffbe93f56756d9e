// Seats, load display and crossing of the boat.
#include "play/Boat.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/TextFormat.h"
#include "core/event/EventManager.h"
#include "data/GameSettingSO.h"
#include "data/Strings.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "play/Passenger.h"
#include "play/rules/BoatRules.h"

namespace Orlek::Tessaly {

namespace {
// Seats passengers, shows the load and carries the boat between two banks. Preparing sets the
// capacity and sizes the seats; initialising then empties the current mode's seats and moors the
// boat at the original bank. Normal and demo play have separate seat lists but share the load
// counters, location and state, so entering the demo saves the counters and location, and resuming
// normal play restores them. A crossing begins with a state change and is stepped each frame, with
// one event at half time and one on arrival. Seat changes refresh the load display and the go
// button.
constexpr float kSpeedFactor = 150.0f;
constexpr float kFillDuration = 0.5f;

float PlanarDistance(const Engine::Vector3& a, const Engine::Vector3& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Straight towards the target by at most maxDelta in x/y, never overshooting.
Engine::Vector3 MoveTowards(const Engine::Vector3& from, const Engine::Vector3& to,
                            float maxDelta) {
    const float dist = PlanarDistance(from, to);
    // Lands on the target's exact x and y, which the arrival test for a distance of exactly 0
    // depends on. From (0, 0) to (3, 4) with a step of 2.5, the distance is 5 and the result is
    // (1.5, 2). The z of the starting point is kept throughout.
    if (dist <= maxDelta || dist == 0.0f) {
        return {to.x, to.y, from.z};
    }
    const float k = maxDelta / dist;
    return {from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k, from.z};
}
}  // namespace

void Boat::Awake() {
    if (gameSettings) {
        speed = gameSettings->BoatSpeed() * kSpeedFactor;
        minScale = gameSettings->MinScale();
        maxScale = gameSettings->MaxScale();
    }
    // Written as a negated comparison so that NaN is refused along with zero and negative speeds;
    // the division below needs a positive speed.
    if (!(speed > 0.0f)) {
        throw std::runtime_error("Speed of boat cannot be 0");
    }
    crossingTime = PlanarDistance(OriginalBank(), DestinationBank()) / speed;
}

void Boat::OnEnable() {
    using Core::Event::EventManager;
    onTheMiddleEvent = EventManager::GetEventObject<OnTheMiddleOfRiverEvent>();
    finishCrossingEvent = EventManager::GetEventObject<FinishCrossingEvent>();
    updateGoBtnEvent = EventManager::GetEventObject<UpdateGoBtnEvent>();
    crossRiverEvent = EventManager::GetEventObject<CrossRiverEvent>();
}

void Boat::Prepare(int slots, BoatLoadType type, int weight) {
    slotNum = std::max(0, slots);
    loadType = type;
    weightLoad = weight;
    // Both lists get the same number of empty seats. The load counters are left as they are;
    // initialising resets them.
    normalPassengers.assign(static_cast<size_t>(slotNum), {});
    demoPassengers.assign(static_cast<size_t>(slotNum), {});
}

std::vector<Engine::Ref<Passenger>>& Boat::Current() {
    return gameMode == GameMode::Demo ? demoPassengers : normalPassengers;
}

const std::vector<Engine::Ref<Passenger>>& Boat::GetPassengers() const {
    return gameMode == GameMode::Demo ? demoPassengers : normalPassengers;
}

void Boat::Init(GameMode mode) {
    // Must run before the mode changes and the counters are cleared: these values are taken as
    // normal play's and come back when the demo ends. The normal seat list needs no copy, since
    // the demo fills its own.
    if (mode == GameMode::Demo) {
        savedWeightLoad = currentWeightLoad;
        savedCurrentSlotNum = currentSlotNum;
        savedLocaltion = location;
    }
    gameMode = mode;
    for (auto& seat : Current()) {
        seat = {};
    }
    currentSlotNum = 0;
    currentWeightLoad = 0;
    UpdateLoadDisplay();
    SetLocation(ObjectLocation::OriginalBank);
    state = BoatState::Waiting;
    ApplyRestingScale();
    PublishGoButton();
}

void Boat::SetState(BoatState value) {
    state = value;
    if (value == BoatState::Crossing) {
        // The location stays at the bank of departure during the whole crossing and changes only
        // on arrival, so the target is simply the other bank.
        nextDestination =
            location == ObjectLocation::DestinationBank ? OriginalBank() : DestinationBank();
        movingTimer = 0.0f;
        hasSentOnMiddleEvent = false;
    } else if (value == BoatState::Waiting) {
        ApplyRestingScale();
    }
}

bool Boat::CanAcceptPassenger(int passengerSlot) const {
    return Rules::CanAcceptPassenger(slotNum, currentSlotNum, passengerSlot);
}

bool Boat::HasFreeSeat() const {
    return Rules::HasFreeSeat(GetPassengers());
}

void Boat::AcceptPassenger(Passenger* passenger) {
    auto& seats = Current();
    // Takes the first empty seat. A passenger fills one entry in the list whatever its slot count,
    // while the slot counter grows by that count. If every entry is taken, nothing changes.
    // Whether the slots suffice is a separate question, answered by CanAcceptPassenger.
    for (size_t i = 0; i < seats.size(); ++i) {
        if (seats[i]) {
            continue;
        }
        seats[i] = Engine::Ref<Passenger>(passenger);
        passenger->SetBoardedBoat(transform());
        // There may be fewer seat anchors than seats; a passenger without an anchor keeps its
        // position.
        if (i < slotTransforms.size() && slotTransforms[i]) {
            passenger->SetPosition(slotTransforms[i]->position());
        }
        passenger->SetLocation(ObjectLocation::OnBoat);
        currentWeightLoad += passenger->Weight();
        currentSlotNum += passenger->SlotInBoat();
        UpdateLoadDisplay();
        break;
    }
    PublishGoButton();
}

void Boat::RemovePassenger(Passenger* passenger) {
    for (auto& seat : Current()) {
        if (seat.Get() != passenger) {
            continue;
        }
        seat = {};
        currentWeightLoad -= passenger->Weight();
        currentSlotNum -= passenger->SlotInBoat();
        UpdateLoadDisplay();
        // The passenger gets off at the bank the boat's location names. One who is not aboard is
        // left untouched.
        passenger->SetLocation(location);
        break;
    }
    PublishGoButton();
}

bool Boat::HasBoatMan() const {
    return Rules::HasBoatMan(GetPassengers());
}

void Boat::Revert(bool isCrossingMiddle) {
    // Before arrival the location still names the bank of departure, so setting it again is
    // enough. After arrival it already names the far bank and has to be flipped back.
    if (isCrossingMiddle) {
        SetLocation(location);
    } else {
        SetLocation(location == ObjectLocation::DestinationBank ? ObjectLocation::OriginalBank
                                                                : ObjectLocation::DestinationBank);
    }
    state = BoatState::Waiting;
    ApplyRestingScale();
}

void Boat::ResumeNormalMode() {
    // Set first, because the scaling and the go button below work on the current mode's seats.
    gameMode = GameMode::Normal;
    currentSlotNum = savedCurrentSlotNum;
    currentWeightLoad = savedWeightLoad;
    UpdateLoadDisplay();
    SetLocation(savedLocaltion);
    for (size_t i = 0; i < normalPassengers.size(); ++i) {
        Passenger* p = normalPassengers[i].Get();
        if (p == nullptr) {
            continue;
        }
        p->SetLocation(ObjectLocation::OnBoat);
        if (i < slotTransforms.size() && slotTransforms[i]) {
            p->SetPosition(slotTransforms[i]->position());
        }
    }
    state = BoatState::Waiting;
    ApplyRestingScale();
    PublishGoButton();
}

void Boat::OnBoatClick() {
    if (crossRiverEvent != nullptr) {
        crossRiverEvent->Invoke();
    }
}

void Boat::Update() {
    if (state != BoatState::Crossing) {
        return;
    }
    movingTimer += Engine::Time::deltaTime();
    const Engine::Vector3 here = transform()->position();
    // True on the frame after the last step, since that step lands exactly on the target.
    if (PlanarDistance(here, nextDestination) == 0.0f) {
        // Location, state and scale are settled before the event goes out, so its listeners find
        // the boat waiting at the new bank.
        SetLocation(location == ObjectLocation::DestinationBank ? ObjectLocation::OriginalBank
                                                                : ObjectLocation::DestinationBank);
        state = BoatState::Waiting;
        ApplyRestingScale();
        if (finishCrossingEvent != nullptr) {
            finishCrossingEvent->Invoke();
        }
        return;
    }
    if (movingTimer >= crossingTime * 0.5f && !hasSentOnMiddleEvent) {
        // Set before the event is sent, so it goes out once per crossing. The middle is judged by
        // time: with a crossing time of 4 s, it is the first frame at 2 s or later.
        hasSentOnMiddleEvent = true;
        if (onTheMiddleEvent != nullptr) {
            onTheMiddleEvent->Invoke();
        }
    }
    transform()->SetPosition(MoveTowards(here, nextDestination, speed * Engine::Time::deltaTime()));
    const float scale = CrossingScale();
    transform()->SetLocalScale(Engine::Vector3{scale, scale, scale});
    // Comes after the boat has moved and been scaled, because passengers are placed at the seat
    // anchors' current positions.
    PlaceSeated(scale);
}

float Boat::CrossingScale() const {
    const float t = crossingTime > 0.0f ? movingTimer / crossingTime : 1.0f;
    // Shrinks on the way out and grows on the way back. With limits 0.8 and 1, halfway gives 0.9
    // in both directions. The timer can run past the crossing time, and the limit below then holds
    // the end value.
    const float s = location == ObjectLocation::OriginalBank ? maxScale - t * (maxScale - minScale)
                                                             : minScale + t * (maxScale - minScale);
    // std::clamp needs ordered bounds; swapped settings must not make it undefined.
    return std::clamp(s, std::min(minScale, maxScale), std::max(minScale, maxScale));
}

void Boat::ApplyRestingScale() {
    // A limit of 0 would make the boat vanish, so its size and its passengers are left as they
    // are.
    if (minScale == 0.0f || maxScale == 0.0f) {
        return;
    }
    const float scale = location == ObjectLocation::DestinationBank ? minScale : maxScale;
    transform()->SetLocalScale(Engine::Vector3{scale, scale, scale});
    PlaceSeated(scale);
}

void Boat::PlaceSeated(float scale) {
    const auto& seats = GetPassengers();
    for (size_t i = 0; i < seats.size(); ++i) {
        Passenger* p = seats[i].Get();
        if (p == nullptr) {
            continue;
        }
        if (i < slotTransforms.size() && slotTransforms[i]) {
            p->SetPosition(slotTransforms[i]->position());
        }
        p->SetLocalScale(Engine::Vector3{scale, scale, scale});
    }
}

void Boat::UpdateLoadDisplay() {
    const int current = loadType == BoatLoadType::Weight ? currentWeightLoad : currentSlotNum;
    const int capacity = loadType == BoatLoadType::Weight ? weightLoad : slotNum;
    // A capacity of 0 is a content slip; show an empty boat as 0% and anything aboard as full.
    float ratio = 0.0f;
    int percent = 0;
    if (capacity > 0) {
        ratio = static_cast<float>(current) / static_cast<float>(capacity);
        // Integer ceiling: float rounding would turn 120/100 into 121%.
        const long long scaled = static_cast<long long>(current) * 100;
        // Any excess shows above 100: 201 of 200 gives 101. A negative load also rounds up, as
        // division drops the fraction. The wide type keeps the multiplication by 100 from
        // overflowing.
        percent = static_cast<int>(scaled >= 0 ? (scaled + capacity - 1) / capacity
                                               : -((-scaled) / capacity));
    } else if (current > 0) {
        ratio = 1.0f;
        percent = 100;
    }
    // Compares the raw figures, not the rounded percentage: 199 of 200 shows 100 but is not yet
    // full.
    const bool full = capacity > 0 ? current >= capacity : current > 0;
    if (loadText) {
        // Full and overloaded are said in words too, not by colour alone.
        const std::string figure =
            Core::FormatText(Strings::BoatLoadFormat, {std::to_string(percent)});
        loadText->SetText(percent > 100 ? figure + " over" : full ? figure + " full" : figure);
        loadText->color = full ? kFullLoadColor : Engine::Color::White();
    }
    if (loadImageSlider) {
        // Stops the previous fill first, so that two animations do not drive the same bar after
        // quick seat changes.
        fillTween.Kill();
        fillTween = Engine::Tweens::Fill(loadImageSlider.Get(), ratio, kFillDuration);
    }
}

void Boat::PublishGoButton() {
    if (updateGoBtnEvent != nullptr) {
        // The button depends on whether the current mode's seats hold a boatman, so this is called
        // after the seats have changed.
        updateGoBtnEvent->Invoke(HasBoatMan());
    }
}

}  // namespace Orlek::Tessaly
