// The level controller: one level of the game scene from the first tap to win or failure.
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
#include "play/LevelHost.h"
#include "play/LevelScreens.h"
#include "play/Passenger.h"
#include "play/PlayEvents.h"
#include "play/PlaySounds.h"
#include "play/rules/CrossingCheck.h"

namespace Orlek::Engine {
class ParticleSystem;
}

namespace Orlek::Tessaly {
class Boat;
class GameSettingSO;
class LevelData1SO;
class LevelDataMainSO;
class Passenger;
class RandomPosition;
class TimeManager;
}  // namespace Orlek::Tessaly

namespace Orlek::Tessaly::Problem01 {

/// Characters in order; an entry reads empty once its character is destroyed.
using PassengerList = std::vector<Engine::Ref<Passenger>>;

/// Runs one level: banks, taps, crossings, rule checks, moves, outcome, undo, reset and demo.
class ControllerMain : public Engine::Component {
public:
    // Scene wiring, set by the scene builder.
    std::shared_ptr<LevelDataMainSO> levelDataMain;
    Engine::Ref<Boat> boat;
    std::shared_ptr<const GameSettingSO> gameSettings;
    Engine::Ref<TimeManager> timeManager;
    Engine::Ref<Engine::GameObject> winParticleContainer;
    Engine::Ref<FailScreen> failPopup;
    Engine::Ref<SuccessScreen> successPopup;
    Engine::Ref<TipsScreen> tipsPopup;
    Engine::Ref<SkipScreen> skipPopup;
    Engine::Ref<RulesScreen> rulesPopup;
    Engine::Ref<SuggestRewardedScreen> suggestRewardedPopup;
    Engine::Ref<RandomPosition> ranOriginalPos;
    Engine::Ref<RandomPosition> ranDestinationPos;
    Engine::Ref<TutorialScreen> tutorialPopup;
    Engine::Ref<HudScreen> hud;
    Engine::Ref<LevelHost> levelHost;    ///< the game manager: keys, current level, unlocking
    Engine::Ref<LevelSounds> sounds;     ///< the scene's sound effects
    Engine::Ref<PlaySounds> playSounds;  ///< boarding, leaving, rowing, landing, broken rules

    /// Registers a character that starts on the original bank (charactersConfig order).
    void AddOriginalPassenger(Passenger* passenger);
    /// Registers a character that starts on the destination bank (charactersConfig order).
    void AddDestinationPassenger(Passenger* passenger);
    /// Starts the level once every character is registered.
    void StartGame();
    /// Test control: toggles the rewarded-hint offer.
    void TEST_ShowSuggestRewared();

    /// State of the level.
    PlayingState State() const { return state; }
    /// Finishing runs the win or failure handling, Init starts the Init routine.
    void SetState(PlayingState value);
    /// Crossings completed in this attempt (or in the demo, while it plays).
    int MoveNum() const { return moveNum; }
    /// Stores the count and publishes `UpdateMoveNumEvent`.
    void SetMoveNum(int value);
    /// The player's game or the demo.
    GameMode Mode() const { return mode; }
    /// Demo starts the demo, Normal gives the player's game back.
    void SetMode(GameMode value);

    /// Who stands on the original bank, in the current mode.
    PassengerList& OriginalList();
    /// Who stands on the destination bank, in the current mode.
    PassengerList& DestinationList();

    /// Outcome, once the state is Finishing.
    GameResult Result() const { return gameResult; }
    /// Where the last broken rule was found.
    FailLocation GetFailLocation() const { return failLocation; }
    /// Message of the last broken rule.
    const std::string& FailDescription() const { return failDescription; }
    /// Characters highlighted for the broken rule, until undo or reset.
    const PassengerList& FailPassengers() const { return failPassengers; }
    /// Fail popups shown since the level was loaded.
    int FailPopupShowed() const { return failPopupShowed; }
    /// The level being played.
    LevelData1SO* LevelData() const { return levelData.get(); }
    /// The demo solution resolved against the cast.
    const std::vector<DemoStep<Engine::Ref<Passenger>>>& DemoSteps() const { return demoSteps; }
    /// The error that ended the last demo routine, empty if none.
    const std::string& DemoError() const { return demoError; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Start-up and the Init routine.
    void UpdateLevelDisplay();
    void InitRandomPosition();
    Engine::Routine InitRoutine();
    void ResetPassengers();
    void InitOriginalBank();
    void InitDestinationBank();
    void InitBank(const PassengerList& from, PassengerList& list, ObjectLocation bank);
    // A character's size on `bank`: maxScale on the original bank, minScale on the far one.
    Engine::Vector3 BankScale(ObjectLocation bank) const;
    void ResetFailPassengers();

    // Taps and crossing.
    void OnSelectPassenger(Passenger* passenger);
    void OnCrossRiverClicked();
    void DoCross();
    void OnTheMiddleOfRiver();
    void OnFinishedCrossing();
    void HandleViolation(bool isCrossingMiddle);
    void ProcessCrossingFinish();
    bool CheckSuccessCondition();
    PassengerList& BoatBankList();

    // Outcomes.
    void HandleSuccess();
    void HandleFailure();
    void SaveLevelData();
    Engine::Routine ShowSuccessPopupLater();
    /// The characters who broke the rule stop drawing above the fail popup's dimming.
    void ClearFailHighlight();
    void OnUndoTurn();
    void OnResetClicked(ResetCallLocation callLocation);

    // Help buttons and the rewarded-hint offer.
    void CheckSuggestRewardedHint();
    bool CanShowSuggestRewardedHint();
    void OnTipsClicked();
    void OnSkipButtonClicked();
    void OnRulesBtnClicked();
    void OnShowSuggestRewarded();
    void OnHideSuggestRewarded();

    // Rule checks: play/rules decides, these record the verdict for the fail popup.
    void RecordFailure(const Rules::CrossingFailure<Engine::Ref<Passenger>>& failure);
    Rules::CrossingChecks Checks() const;
    bool HasViolatedConstraints();
    bool HasViolatedOnArrivalBank();

    // Demo.
    void InitDemoSteps();
    void OnDemoStarted();
    void OnDemoStopped();
    void StartDemo();
    Engine::Routine StartMoveInDemo();
    void StopDemoMode();
    void ResumeNormalMode();
    void ResumeOriginalBank();
    void ResumeDestinationBank();
    void ResumeBank(const PassengerList& list, ObjectLocation bank);
    void HandleSuccessDemoMode();
    void FailDemo(std::string_view error);

    void PlayClickSound();
    void PlayRiverSound(PlaySfx cue);

    SelectPassenger1Event* selectObjectEvent = nullptr;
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
    StartSuggestRewardedEvent* startSuggestRewardedEvent = nullptr;
    StopSuggestRewardedEvent* stopSuggestRewardedEvent = nullptr;

    PassengerList originalSet;
    PassengerList destinationSet;
    PassengerList originalResultSet;
    PassengerList destinationResultSet;
    PassengerList normalOriginalList;
    PassengerList normalDestinationList;
    PassengerList listOriginalPassengers;
    PassengerList listDestinationPassengers;
    std::vector<Constraint> constraints;
    std::vector<DemoStep<Engine::Ref<Passenger>>> demoSteps;
    bool departureCheck = true;
    bool onBoatCheck = false;
    bool arrivalCheck = false;
    std::shared_ptr<LevelData1SO> levelData;
    PlayingState state = PlayingState::Init;
    GameResult gameResult = GameResult::Win;
    int moveNum = 0;
    GameMode mode = GameMode::Normal;
    PassengerList demoOriginalList;
    PassengerList demoDestList;
    int savedMoveNum = 0;
    bool inMiddleChecking = false;
    std::vector<Engine::Ref<Engine::ParticleSystem>> winParticles;
    FailLocation failLocation = FailLocation::OriginalBank;
    PassengerList failPassengers;
    std::string failDescription;
    int failPopupShowed = 0;
    std::string demoError;
    Engine::RoutineHandle successPopupRoutine;
};

}  // namespace Orlek::Tessaly::Problem01
