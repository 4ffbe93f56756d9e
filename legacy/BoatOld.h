// The legacy boat: capacity and load kind authored in the level scene; it lands once the
// crossing time has passed, wherever its movement has got to.
#pragma once

#include <memory>
#include <vector>

#include "data/Enums.h"
#include "engine/ui/Text.h"
#include "legacy/CrossingObjectOld.h"
#include "play/PlayEvents.h"

namespace Orlek::Tessaly {

class GameSettingSO;
class PassengerOld;

/// Holds characters in `slotNum` seats and rows them across when told to.
class BoatOld : public CrossingObjectOld {
public:
    int slotNum = 0;
    std::vector<Engine::Ref<Engine::Transform>> slotTransforms;  ///< seat anchors
    Engine::Ref<Engine::Text> loadText;                          ///< the load as "{0}%"
    BoatLoadType loadType = BoatLoadType::Slot;
    int weightLoad = 0;
    std::shared_ptr<const GameSettingSO> gameSettings;  ///< speed and bank scales

    /// Starts a level or a demo: empties the current seats, moors at the original bank.
    void Init(GameMode mode);
    BoatState State() const { return state; }
    /// Crossing sets off towards the other bank; Waiting applies the resting scale.
    void SetState(BoatState value);

    bool CanAcceptPassenger(int passengerSlot) const;
    void AcceptPassenger(PassengerOld* passenger);
    void RemovePassenger(PassengerOld* passenger);
    bool HasBoatMan() const;
    const std::vector<Engine::Ref<PassengerOld>>& GetPassengers() const;
    void Revert(bool isCrossingMiddle);
    void ResumeNormalMode();

    int SlotNum() const { return slotNum; }
    int CurrentSlotNum() const { return currentSlotNum; }
    int CurrentWeightLoad() const { return currentWeightLoad; }
    float CrossingTime() const { return crossingTime; }
    float Speed() const { return speed; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    std::vector<Engine::Ref<PassengerOld>>& Current();
    void Land();
    void UpdateLoadDisplay();
    void ApplyScale(float scale);
    void PublishGoButton();

    OnTheMiddleOfRiverEvent* onTheMiddleEvent = nullptr;
    FinishCrossingEvent* finishCrossingEvent = nullptr;
    UpdateGoBtnEvent* updateGoBtnEvent = nullptr;
    int currentSlotNum = 0;
    std::vector<Engine::Ref<PassengerOld>> normalPassengers;
    BoatState state = BoatState::Waiting;
    Engine::Vector3 nextDestination;
    float crossingTime = 0.0f;
    float movingTimer = 0.0f;
    bool hasSentOnMiddleEvent = false;
    float speed = 0.0f;
    GameMode gameMode = GameMode::Normal;
    std::vector<Engine::Ref<PassengerOld>> demoPassengers;
    int savedCurrentSlotNum = 0;
    ObjectLocation savedLocaltion = ObjectLocation::OriginalBank;
    float minScale = 1.0f;
    float maxScale = 1.0f;
    int currentWeightLoad = 0;
    int savedWeightLoad = 0;
};

}  // namespace Orlek::Tessaly
