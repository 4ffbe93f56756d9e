// The legacy level controller: one authored level scene from the first tap to win or failure,
// on the same HUD and popups as the current one, without tutorial, hint timers, rewarded-hint
// offer and random bank spots.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/Constraint.h"
#include "data/DemoStep.h"
#include "data/Enums.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "legacy/LegacyEvents.h"
#include "legacy/PassengerOld.h"
#include "play/LevelHost.h"
#include "play/LevelScreens.h"
#include "play/PlayEvents.h"
#include "play/rules/CrossingCheck.h"

namespace Orlek::Engine {
class ParticleSystem;
}

namespace Orlek::Tessaly {
class BoatOld;
class LevelDataSO;
}  // namespace Orlek::Tessaly

namespace Orlek::Tessaly::Problem01 {

/// Legacy characters in order.
using PassengerOldList = std::vector<Engine::Ref<PassengerOld>>;

/// Runs one level scene: banks, taps, crossings, rule checks, moves, outcome, undo, reset, demo.
class Controller01 : public Engine::Component {
public:
    // Authored in the level scene.
    PassengerOldList originalSet;     ///< who starts on the original bank, in order
    PassengerOldList destinationSet;  ///< who starts on the destination bank, in order
    PassengerOldList originalResultSet;
    PassengerOldList destinationResultSet;
    Engine::Ref<BoatOld> boat;
    bool departureCheck = true;
    bool onBoatCheck = false;
    bool arrivalCheck = false;
    std::vector<Constraint> constraints;
    Engine::Ref<Engine::GameObject> overlayCanvas;     ///< HUD, success, tips, skip, rules
    Engine::Ref<Engine::GameObject> worldSpaceCanvas;  ///< the fail popup
    std::shared_ptr<LevelDataSO> levelData;
    std::vector<DemoStep<Engine::Ref<PassengerOld>>> demoSteps;
    Engine::Ref<Engine::GameObject> winParticleContainer;
    Engine::Ref<LevelSounds> sounds;  ///< the scene's sound effects

    PlayingState State() const { return state; }
    /// Finishing runs the win or failure handling; Init runs the Init step at once.
    void SetState(PlayingState value);
    int MoveNum() const { return moveNum; }
    void SetMoveNum(int value);
    GameMode Mode() const { return mode; }
    void SetMode(GameMode value);
    PassengerOldList& OriginalList();
    PassengerOldList& DestinationList();
    GameResult Result() const { return gameResult; }
    const std::string& FailDescription() const { return failDescription; }
    const PassengerOldList& FailPassengers() const { return failPassengers; }
    const std::string& DemoError() const { return demoError; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FindScreens();
    void UpdateLevelDisplay();
    void Init();
    void InitBank(const PassengerOldList& from, PassengerOldList& list, ObjectLocation bank);
    Engine::Vector3 BankScale(ObjectLocation bank) const;
    void ResetFailPassengers();

    void OnSelectPassenger(PassengerOld* passenger);
    void OnCrossRiverClicked();
    void DoCross();
    void OnTheMiddleOfRiver();
    void OnFinishedCrossing();
    void HandleViolation(bool isCrossingMiddle);
    void ProcessCrossingFinish();
    bool CheckSuccessCondition();
    PassengerOldList& BoatBankList();
    void RecordFailure(const Rules::CrossingFailure<Engine::Ref<PassengerOld>>& failure);

    void HandleSuccess();
    void HandleFailure();
    Engine::Routine ShowSuccessPopupLater();
    void OnUndoTurn();
    void OnResetClicked(ResetCallLocation callLocation);
    void OnTipsClicked();
    void OnSkipButtonClicked();
    void OnRulesBtnClicked();
    void ShowTips();

    void OnDemoStarted();
    void OnDemoStopped();
    void StartDemo();
    Engine::Routine StartMoveInDemo();
    void StopDemoMode();
    void ResumeNormalMode();
    void HandleSuccessDemoMode();
    void PlayClickSound();

    SelectPassengerEvent* selectPassengerEvent = nullptr;
    CrossRiverEvent* crossRiverEvent = nullptr;
    ResetLevelEvent* resetLevelEvent = nullptr;
    OnTheMiddleOfRiverEvent* onTheMiddleOfRiverEvent = nullptr;
    FinishCrossingEvent* finishCrossingEvent = nullptr;
    UndoTurnEvent* undoTurnEvent = nullptr;
    UpdateMoveNumEvent* updateMoveNumEvent = nullptr;
    OnTipsClickedEvent* onTipsClickedEvent = nullptr;
    SkipButtonClickedEvent* skipButtonClickedEvent = nullptr;
    StartDemoModeEvent* startDemoModeEvent = nullptr;
    StopDemoModeEvent* stopDemoModeEvent = nullptr;
    OnRulesClickedEvent* onRulesClickedEvent = nullptr;

    Engine::Ref<FailScreen> failPopup;
    Engine::Ref<SuccessScreen> successPopup;
    Engine::Ref<TipsScreen> tipsPopup;
    Engine::Ref<SkipScreen> skipPopup;
    Engine::Ref<RulesScreen> rulesPopup;
    Engine::Ref<HudScreen> hud;
    Engine::Ref<LevelHost> levelHost;

    PassengerOldList normalOriginalList;
    PassengerOldList normalDestinationList;
    PassengerOldList demoOriginalList;
    PassengerOldList demoDestList;
    PlayingState state = PlayingState::Init;
    GameResult gameResult = GameResult::Win;
    int moveNum = 0;
    GameMode mode = GameMode::Normal;
    int savedMoveNum = 0;
    bool inMiddleChecking = false;
    std::vector<Engine::Ref<Engine::ParticleSystem>> winParticles;
    FailLocation failLocation = FailLocation::OriginalBank;
    PassengerOldList failPassengers;
    std::string failDescription;
    std::string demoError;
    Engine::RoutineHandle successPopupRoutine;
};

}  // namespace Orlek::Tessaly::Problem01
