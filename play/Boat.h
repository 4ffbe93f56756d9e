// The boat: seats, load display, and the crossing from one bank to the other.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/CrossingObject.h"
#include "play/PlayEvents.h"

namespace Orlek::Tessaly {

class GameSettingSO;
class Passenger;

/// Holds characters in a fixed number of seats and rows them across when told to.
class Boat : public CrossingObject {
public:
    /// The load figure's colour once the boat is full: a warm amber that reads on the dark
    /// pill over the green bar (contrast above 6:1) and does not look like an error.
    static constexpr Engine::Color kFullLoadColor = Engine::Color::FromBytes(0xff, 0xd5, 0x4f);

    std::vector<Engine::Ref<Engine::Transform>> slotTransforms;  ///< seat anchors, one per seat
    Engine::Ref<Engine::Text> loadText;                          ///< the load as "{0}%"
    Engine::Ref<Engine::Image> loadImageSlider;                  ///< its fill amount shows the load
    std::shared_ptr<const GameSettingSO> gameSettings;           ///< speed and bank scales

    /// Stores the level's capacity and makes both seat arrays empty.
    void Prepare(int slotNum, BoatLoadType loadType, int weightLoad);
    /// Starts a level or a demo in `mode`: empties the current seats, moors at the original bank.
    void Init(GameMode mode);

    /// Waiting, Crossing, or Finishing (stopped in mid-river).
    BoatState State() const { return state; }
    /// Crossing sets off towards the other bank; Waiting applies the resting scale.
    void SetState(BoatState value);

    /// True when `passengerSlot` more seats fit.
    bool CanAcceptPassenger(int passengerSlot) const;
    /// True when the current array has an empty seat (a character taking no seat needs one too).
    bool HasFreeSeat() const;
    /// Seats the character in the first empty seat of the current array.
    void AcceptPassenger(Passenger* passenger);
    /// Takes the character out of its seat and puts it on the boat's bank.
    void RemovePassenger(Passenger* passenger);
    /// True when a seated character can row.
    bool HasBoatMan() const;
    /// The current seat array; empty seats included.
    const std::vector<Engine::Ref<Passenger>>& GetPassengers() const;
    /// Brings the boat back to the bank it left after a failed crossing.
    void Revert(bool isCrossingMiddle);
    /// Switches back from the demo to the player's boat.
    void ResumeNormalMode();
    /// Tapping the boat acts as the Go button.
    void OnBoatClick();

    /// Seats of the level's boat.
    int SlotNum() const { return slotNum; }
    /// Seats taken in the current array.
    int CurrentSlotNum() const { return currentSlotNum; }
    /// Summed weight aboard in the current array.
    int CurrentWeightLoad() const { return currentWeightLoad; }
    /// Seconds from one mooring point to the other.
    float CrossingTime() const { return crossingTime; }
    /// Scene units per second.
    float Speed() const { return speed; }
    /// Which seat array is current.
    GameMode Mode() const { return gameMode; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    std::vector<Engine::Ref<Passenger>>& Current();
    void UpdateLoadDisplay();
    void ApplyRestingScale();
    void PlaceSeated(float scale);
    float CrossingScale() const;
    void PublishGoButton();

    OnTheMiddleOfRiverEvent* onTheMiddleEvent = nullptr;
    FinishCrossingEvent* finishCrossingEvent = nullptr;
    UpdateGoBtnEvent* updateGoBtnEvent = nullptr;
    CrossRiverEvent* crossRiverEvent = nullptr;

    int slotNum = 0;
    BoatLoadType loadType = BoatLoadType::Slot;
    int weightLoad = 0;
    int currentSlotNum = 0;
    int currentWeightLoad = 0;
    std::vector<Engine::Ref<Passenger>> normalPassengers;
    std::vector<Engine::Ref<Passenger>> demoPassengers;
    GameMode gameMode = GameMode::Normal;
    BoatState state = BoatState::Waiting;
    Engine::Vector3 nextDestination;
    float crossingTime = 0.0f;
    float movingTimer = 0.0f;
    bool hasSentOnMiddleEvent = false;
    float speed = 0.0f;
    int savedCurrentSlotNum = 0;
    ObjectLocation savedLocaltion = ObjectLocation::OriginalBank;
    int savedWeightLoad = 0;
    float minScale = 0.0f;
    float maxScale = 0.0f;
    Engine::Tween fillTween;
};

}  // namespace Orlek::Tessaly
