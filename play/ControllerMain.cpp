// The level controller: start-up, taps, crossings, outcomes, undo, reset and help buttons.
#include "play/ControllerMain.h"
#include "play/LevelTitle.h"

#include <algorithm>

#include "core/OrlekLogger.h"
#include "core/event/EventManager.h"
#include "data/Defines.h"
#include "data/GameSettingSO.h"
#include "data/Strings.h"
#include "data/store/LevelData1SO.h"
#include "data/store/LevelDataMainSO.h"
#include "engine/render/ParticleSystem.h"
#include "play/Boat.h"
#include "play/Passenger.h"
#include "play/RandomPosition.h"
#include "play/SuggestRewardedData.h"
#include "play/SuggestRewardedRule.h"
#include "play/TimeManager.h"
#include "play/rules/BoatRules.h"
#include "services/ads/RewardedAdsAvailable.h"

namespace Orlek::Tessaly::Problem01 {

namespace {
// Runs one level from start-up to win or loss, with `state` deciding which input counts. Shared
// events bring in taps, button presses and the boat's progress. A tap moves a character between a
// seat and a bank list, and a crossing is judged in mid-river and again on arrival. The outcome
// goes into `gameResult` before the state becomes Finishing, because that change picks the win or
// the loss handling. Start has to come before StartGame, which needs the level data loaded there.
// `mode` selects the bank lists in use, so a demo leaves the player's lists alone.
constexpr float kTutorialNextWait = 1.0f;

// Erases the first entry that matches and keeps the others in order. A character not in the list
// changes nothing.
void Remove(PassengerList& list, Passenger* passenger) {
    auto it = std::find_if(list.begin(), list.end(),
                           [passenger](const Engine::Ref<Passenger>& p) { return p == passenger; });
    if (it != list.end()) {
        list.erase(it);
    }
}

}  // namespace

// ---- properties -------------------------------------------------------------------------------

void ControllerMain::SetState(PlayingState value) {
    // Stored before the branches, so that the Selecting state set at the end of InitRoutine is not
    // overwritten by Init.
    state = value;
    if (value == PlayingState::Finishing) {
        // `gameResult` must already be set here; any value but Lose is handled as a win.
        if (gameResult == GameResult::Lose) {
            HandleFailure();
        } else {
            HandleSuccess();
        }
    } else if (value == PlayingState::Init) {
        StartRoutine(InitRoutine());
    }
}

// The count is kept even when the event has not been fetched yet; only the announcement is
// skipped.
void ControllerMain::SetMoveNum(int value) {
    moveNum = value;
    if (updateMoveNumEvent != nullptr) {
        updateMoveNumEvent->Invoke(value);
    }
}

void ControllerMain::SetMode(GameMode value) {
    if (value == GameMode::Demo) {
        StartDemo();
    } else {
        ResumeNormalMode();
    }
}

// The list is picked at the moment of the call, so a reference kept across a change of mode would
// still point at the former mode's list.
PassengerList& ControllerMain::OriginalList() {
    return mode == GameMode::Demo ? demoOriginalList : normalOriginalList;
}

PassengerList& ControllerMain::DestinationList() {
    return mode == GameMode::Demo ? demoDestList : normalDestinationList;
}

// Follows the boat: moored at the destination it gives that bank's list, and any other location
// gives the original one. Callers use it right after a character leaves or takes a seat.
PassengerList& ControllerMain::BoatBankList() {
    return boat->Location() == ObjectLocation::DestinationBank ? DestinationList() : OriginalList();
}

// ---- events -----------------------------------------------------------------------------------

void ControllerMain::OnEnable() {
    using Core::Event::EventManager;
    // The pointers are kept as members because OnDisable needs them again to clear the same
    // events.
    selectObjectEvent = EventManager::GetEventObject<SelectPassenger1Event>();
    crossRiverEvent = EventManager::GetEventObject<CrossRiverEvent>();
    resetLevelEvent = EventManager::GetEventObject<ResetLevelEvent>();
    onTheMiddleOfRiverEvent = EventManager::GetEventObject<OnTheMiddleOfRiverEvent>();
    finishCrossingEvent = EventManager::GetEventObject<FinishCrossingEvent>();
    undoTurnEvent = EventManager::GetEventObject<UndoTurnEvent>();
    // Raised by SetMoveNum and not listened to here, which is why it is missing from the
    // registrations below.
    updateMoveNumEvent = EventManager::GetEventObject<UpdateMoveNumEvent>();
    onTipsClickedEvent = EventManager::GetEventObject<OnTipsClickedEvent>();
    skipButtonClickedEvent = EventManager::GetEventObject<SkipButtonClickedEvent>();
    startDemoModeEvent = EventManager::GetEventObject<StartDemoModeEvent>();
    stopDemoModeEvent = EventManager::GetEventObject<StopDemoModeEvent>();
    onRulesClickedEvent = EventManager::GetEventObject<OnRulesClickedEvent>();
    startSuggestRewardedEvent = EventManager::GetEventObject<StartSuggestRewardedEvent>();
    stopSuggestRewardedEvent = EventManager::GetEventObject<StopSuggestRewardedEvent>();

    selectObjectEvent->AddListener(this, &ControllerMain::OnSelectPassenger);
    crossRiverEvent->AddListener(this, &ControllerMain::OnCrossRiverClicked);
    resetLevelEvent->AddListener(this, &ControllerMain::OnResetClicked);
    onTheMiddleOfRiverEvent->AddListener(this, &ControllerMain::OnTheMiddleOfRiver);
    finishCrossingEvent->AddListener(this, &ControllerMain::OnFinishedCrossing);
    undoTurnEvent->AddListener(this, &ControllerMain::OnUndoTurn);
    onTipsClickedEvent->AddListener(this, &ControllerMain::OnTipsClicked);
    skipButtonClickedEvent->AddListener(this, &ControllerMain::OnSkipButtonClicked);
    startDemoModeEvent->AddListener(this, &ControllerMain::OnDemoStarted);
    stopDemoModeEvent->AddListener(this, &ControllerMain::OnDemoStopped);
    onRulesClickedEvent->AddListener(this, &ControllerMain::OnRulesBtnClicked);
    startSuggestRewardedEvent->AddListener(this, &ControllerMain::OnShowSuggestRewarded);
    stopSuggestRewardedEvent->AddListener(this, &ControllerMain::OnHideSuggestRewarded);
}

void ControllerMain::OnDisable() {
    // Clearing the shared events drops every handler on them, the bank spots' reset included.
    if (selectObjectEvent == nullptr) {
        // A null first pointer means OnEnable has not run, so none of the events below were
        // fetched either.
        return;
    }
    selectObjectEvent->RemoveAllListeners();
    crossRiverEvent->RemoveAllListeners();
    resetLevelEvent->RemoveAllListeners();
    onTheMiddleOfRiverEvent->RemoveAllListeners();
    finishCrossingEvent->RemoveAllListeners();
    undoTurnEvent->RemoveAllListeners();
    onTipsClickedEvent->RemoveAllListeners();
    skipButtonClickedEvent->RemoveAllListeners();
    startDemoModeEvent->RemoveAllListeners();
    stopDemoModeEvent->RemoveAllListeners();
    onRulesClickedEvent->RemoveAllListeners();
    startSuggestRewardedEvent->RemoveAllListeners();
    stopSuggestRewardedEvent->RemoveAllListeners();
}

// ---- start-up ---------------------------------------------------------------------------------

void ControllerMain::AddOriginalPassenger(Passenger* passenger) {
    // ResetPassengers builds its working sets from this list, so a character has to be added
    // before the InitRoutine that should place it.
    listOriginalPassengers.emplace_back(passenger);
}

void ControllerMain::AddDestinationPassenger(Passenger* passenger) {
    listDestinationPassengers.emplace_back(passenger);
}

void ControllerMain::Start() {
    failPopupShowed = 0;
    // Dropped first, so an empty level list leaves a null pointer, which StartGame and
    // UpdateLevelDisplay take as having no level.
    levelData.reset();
    if (levelDataMain && !levelDataMain->ListLevelData().empty()) {
        // The bounds-checked at() throws on an index outside the list instead of reading past its
        // end.
        levelData = levelDataMain->ListLevelData().at(levelDataMain->CurrLevelIndex());
    }
    if (levelData) {
        constraints = levelData->LevelMaster().Constraints();
    }
    winParticles.clear();
    if (winParticleContainer) {
        for (auto* ps :
             winParticleContainer->GetComponentsInChildren<Engine::ParticleSystem>(true)) {
            winParticles.emplace_back(ps);
        }
    }
    UpdateLevelDisplay();
    // Needs `levelData` from above for the number of characters.
    InitRandomPosition();
    if (suggestRewardedPopup) {
        suggestRewardedPopup->Init();
    }
    if (timeManager && gameSettings) {
        timeManager->Init(gameSettings->SuggestHintInterval(),
                          gameSettings->SuggestRewardedHintTimeCountdown());
    }
}

void ControllerMain::UpdateLevelDisplay() {
    if (!levelData) {
        return;
    }
    const auto& master = levelData->LevelMaster();
    LevelHost* gm = levelHost.Get();
    if (gm != nullptr) {
        gm->UpdateCurrentLevel(master.LevelId());
    }
    if (hud) {
        // The last argument tells whether another level follows: a next id of 0 gives false, an id
        // of 8 gives true.
        hud->Init(Utils::GetLevelTitleByOrder(master.LevelOrder()), master.ObjectiveText(),
                  master.NextLevelId() > 0);
        hud->UpdateKeyNum(gm != nullptr ? gm->GetKeyNum() : 0);
        hud->UpdateHintButtonColor(levelData->HasBoughtHint());
    }
}

void ControllerMain::InitRandomPosition() {
    // Each character draws a place on both banks, so both get the level's full count, however the
    // characters are split at the start. Without a level the count is 0.
    const int n = levelData ? static_cast<int>(levelData->NumOfPassengers()) : 0;
    if (ranOriginalPos) {
        // The tutorial changes the layout of the original bank alone; the destination is set up
        // the same way in both cases.
        if (tutorialPopup && tutorialPopup->CanShowTutorial()) {
            ranOriginalPos->InitForTutorial(n);
        } else {
            ranOriginalPos->Init(n);
        }
    }
    if (ranDestinationPos) {
        ranDestinationPos->Init(n);
    }
}

void ControllerMain::StartGame() {
    if (!levelData || !boat) {
        // Nothing can be played; the state stays Init, so every input is ignored.
        ORLEK_LOG_ERROR("ControllerMain: StartGame without a current level or a boat");
        return;
    }
    const auto& master = levelData->LevelMaster();
    // Capacity and seat arrays have to be ready before InitRoutine calls the boat's Init, which
    // works on those seats.
    boat->Prepare(master.SlotNum(), master.LoadType(), master.WeightLoad());
    state = PlayingState::Init;
    // Set before InitRoutine starts, since the bank lists and the boat's seat array are both
    // chosen by mode.
    mode = GameMode::Normal;
    StartRoutine(InitRoutine());
    InitDemoSteps();
    ResetFailPassengers();
    departureCheck = master.DepartureCheck();
    onBoatCheck = master.OnBoatCheck();
    arrivalCheck = master.ArrivalCheck();
    if (timeManager) {
        timeManager->StartLevel();
    }
    SuggestRewardedData::OnStartLevel();
}

// Puts the board into its opening position. The order matters: ResetPassengers fills the sets, the
// two bank calls copy them into the current mode's lists, and the boat then empties its seats.
Engine::Routine ControllerMain::InitRoutine() {
    ResetPassengers();
    InitOriginalBank();
    InitDestinationBank();
    boat->Init(mode);
    SetMoveNum(0);
    // On a replay after a win the particles may still be playing.
    for (auto& ps : winParticles) {
        if (ps) {
            ps->Stop();
        }
    }
    // Comes last, so that taps are refused until characters, boat and move count are all in place.
    SetState(PlayingState::Selecting);
    // No work is left after this wait. The co_await is what makes the function a coroutine that
    // can return a Routine.
    co_await Engine::NextFrame{};
}

void ControllerMain::ResetPassengers() {
    // Gives a character its place on both banks at once, so it has a spot waiting wherever it
    // lands. Without a position source the place is the default vector.
    auto draw = [this](Passenger* p) {
        const Engine::Vector3 ori =
            ranOriginalPos ? ranOriginalPos->GetRandom() : Engine::Vector3{};
        const Engine::Vector3 des =
            ranDestinationPos ? ranDestinationPos->GetRandom() : Engine::Vector3{};
        p->InitPositionBank(ori, des);
    };
    // Each character goes into two sets: the one for the bank it starts on and the result set for
    // the opposite bank. With three starting on the original bank and one on the destination,
    // `destinationResultSet` holds three and `originalResultSet` holds one. CheckSuccessCondition
    // works from the result sets.
    originalSet.clear();
    destinationResultSet.clear();
    for (auto& p : listOriginalPassengers) {
        // Null refs are dropped here, because InitBank dereferences the entries of these sets
        // without a check.
        if (!p) {
            continue;
        }
        draw(p.Get());
        originalSet.push_back(p);
        destinationResultSet.push_back(p);
    }
    destinationSet.clear();
    originalResultSet.clear();
    for (auto& p : listDestinationPassengers) {
        if (!p) {
            continue;
        }
        draw(p.Get());
        destinationSet.push_back(p);
        originalResultSet.push_back(p);
    }
}

// Characters on the original bank get the larger setting and those elsewhere the smaller one.
// Without settings the scale is 1 on both banks.
Engine::Vector3 ControllerMain::BankScale(ObjectLocation bank) const {
    float s = 1.0f;
    if (gameSettings) {
        s = bank == ObjectLocation::OriginalBank ? gameSettings->MaxScale()
                                                 : gameSettings->MinScale();
    }
    return Engine::Vector3{s, s, s};
}

// `from` and `list` must be different lists: `list` is emptied first, so passing the same one
// twice would place nobody.
void ControllerMain::InitBank(const PassengerList& from, PassengerList& list, ObjectLocation bank) {
    list.clear();
    const Engine::Vector3 scale = BankScale(bank);
    for (auto& p : from) {
        p->Init(bank, scale);
        list.push_back(p);
    }
}

void ControllerMain::InitOriginalBank() {
    InitBank(originalSet, OriginalList(), ObjectLocation::OriginalBank);
}

void ControllerMain::InitDestinationBank() {
    InitBank(destinationSet, DestinationList(), ObjectLocation::DestinationBank);
}

// Only raises the popup. `failPassengers` keeps its entries, and the callers that need it empty
// clear it themselves.
void ControllerMain::ResetFailPassengers() {
    if (failPopup) {
        failPopup->BringToFront();
    }
}

// ---- taps and crossing ------------------------------------------------------------------------

void ControllerMain::PlayClickSound() {
    if (sounds) {
        sounds->TriggerBtnClickSfx();
    }
}

void ControllerMain::PlayRiverSound(PlaySfx cue) {
    if (PlaySounds* player = playSounds.Get()) {
        player->TriggerPlaySfx(cue);
    }
}

void ControllerMain::OnSelectPassenger(Passenger* passenger) {
    // Taps count only in the player's own game and while the boat is moored between crossings; a
    // demo moves its characters without them.
    if (mode == GameMode::Demo || state != PlayingState::Selecting || passenger == nullptr) {
        return;
    }
    PlayClickSound();
    if (passenger->Location() == ObjectLocation::OnBoat) {
        // Leaving a seat takes two steps, since the boat knows its seats but not the bank lists.
        // Without the second one the character would stand on the bank yet be missing from its
        // list.
        boat->RemovePassenger(passenger);
        BoatBankList().emplace_back(passenger);
        PlayRiverSound(PlaySfx::LeaveBoat);
    } else if (passenger->Location() == boat->Location()) {
        // Seats limit boarding, never weight. A character taking no seat still needs a free
        // one, or it would leave its bank for nowhere.
        if (Rules::CheckBoarding(boat->SlotNum(), boat->CurrentSlotNum(), passenger->SlotInBoat(),
                                 boat->GetPassengers()) != Rules::BoardingRefusal::None) {
            // A refused character stays in its bank list, and the notice is the only effect.
            if (hud) {
                hud->ShowNotice(std::string(Strings::BOAT_FULL_NOTICE));
            }
        } else {
            // Seating and removal from the bank list belong together; with only one of them the
            // character would be counted twice or not at all.
            boat->AcceptPassenger(passenger);
            Remove(BoatBankList(), passenger);
            PlayRiverSound(PlaySfx::Board);
        }
    }
    // Reached even when the tap moved nobody, for example on a character standing on the bank
    // across from the boat.
    if (tutorialPopup && tutorialPopup->IsShowing()) {
        tutorialPopup->OnNext(kTutorialNextWait);
    } else {
        CheckSuggestRewardedHint();
    }
}

void ControllerMain::OnCrossRiverClicked() {
    if (state != PlayingState::Selecting) {
        return;
    }
    // The tutorial moves on before the rower check in DoCross, so it advances even if the boat
    // then stays where it is.
    if (tutorialPopup && tutorialPopup->IsShowing()) {
        tutorialPopup->OnNext(kTutorialNextWait);
    }
    PlayClickSound();
    DoCross();
}

void ControllerMain::DoCross() {
    // Lasts only for the rower check: the state goes on to Crossing or back to Selecting before
    // this method returns.
    state = PlayingState::PreCrossing;
    if (boat->HasBoatMan()) {
        // Set before the boat is told to move, so anything that runs in answer already finds input
        // closed.
        state = PlayingState::Crossing;
        boat->SetState(BoatState::Crossing);
        PlayRiverSound(PlaySfx::Row);
        if (mode == GameMode::Normal && timeManager) {
            // Time spent rowing does not count as thinking; ProcessCrossingFinish starts the clock
            // again after landing. Demo crossings leave it alone.
            timeManager->StopThinking();
        }
    } else {
        if (hud) {
            hud->ShowNotice(std::string(Strings::NO_BOATMAIN_NOTICE));
        }
        state = PlayingState::Selecting;
    }
}

void ControllerMain::OnTheMiddleOfRiver() {
    // With no rule broken nothing is changed, and the boat rows on to its landing.
    if (HasViolatedConstraints()) {
        HandleViolation(true);
    }
}

// Common path for both kinds of loss, in mid-river and on arrival.
void ControllerMain::HandleViolation(bool isCrossingMiddle) {
    // Remembered for OnUndoTurn, which hands it to the boat's Revert so the boat knows where it
    // was stopped.
    inMiddleChecking = isCrossingMiddle;
    boat->SetState(BoatState::Finishing);
    PlayRiverSound(PlaySfx::RuleBroken);
    // Has to precede the state change, which reads it to choose between failure and success.
    gameResult = GameResult::Lose;
    SetState(PlayingState::Finishing);
}

void ControllerMain::OnFinishedCrossing() {
    state = PlayingState::PostCrossing;
    // Judged before anyone steps out and before the move is counted. With four moves made, a
    // losing arrival leaves the count at 4, while a good one makes it 5.
    if (HasViolatedOnArrivalBank()) {
        HandleViolation(false);
        return;
    }
    ProcessCrossingFinish();
}

void ControllerMain::ProcessCrossingFinish() {
    // Counted before the success check, so the winning crossing is part of the saved result: a win
    // on the seventh crossing saves 7.
    SetMoveNum(moveNum + 1);
    PlayRiverSound(PlaySfx::Land);
    // Stepping out must come before the success check, because a character still seated belongs to
    // neither bank.
    for (const auto& leaving : Rules::WhoStepsOut(boat->GetPassengers())) {
        boat->RemovePassenger(leaving.Get());
        BoatBankList().push_back(leaving);
    }
    if (CheckSuccessCondition()) {
        if (mode == GameMode::Demo) {
            // Goes around the Finishing state, so HandleSuccess with its saving and unlocking is
            // not run for a demo win.
            HandleSuccessDemoMode();
        } else {
            gameResult = GameResult::Win;
            SetState(PlayingState::Finishing);
        }
        return;
    }
    state = PlayingState::Selecting;
    if (mode == GameMode::Demo) {
        // Each landing that does not end the demo starts its next move, which keeps the demo
        // running from crossing to crossing.
        StartRoutine(StartMoveInDemo());
    } else if (timeManager) {
        timeManager->StartThinking();
    }
}

// A null ref is reported as OnBoat, so it counts for neither bank.
bool ControllerMain::CheckSuccessCondition() {
    // Seated characters are on neither bank.
    return Rules::CheckSuccessCondition(
        boat->Location(), destinationResultSet, originalResultSet,
        [](const Engine::Ref<Passenger>& p) { return p ? p->Location() : ObjectLocation::OnBoat; });
}

// ---- outcomes ---------------------------------------------------------------------------------

void ControllerMain::HandleSuccess() {
    if (HudScreen* screen = hud.Get()) {
        screen->StopGoPulse();
    }
    if (sounds) {
        sounds->TriggerCheeringSfx();
    }
    // A character is on one of the banks or in a seat, so the three loops together reach the whole
    // cast, including those still aboard.
    for (auto& p : OriginalList()) {
        if (p) {
            p->PlayWinAnimation();
        }
    }
    for (auto& p : DestinationList()) {
        if (p) {
            p->PlayWinAnimation();
        }
    }
    for (const auto& p : boat->GetPassengers()) {
        if (p) {
            p->PlayWinAnimation();
        }
    }
    for (auto& ps : winParticles) {
        if (ps) {
            ps->Play();
        }
    }
    // The level is marked Done and saved before the host finishes it, unlocks the next one and
    // resets its popup.
    SaveLevelData();
    const auto& master = levelData->LevelMaster();
    if (LevelHost* gm = levelHost.Get()) {
        gm->HandleFinishLevel(master.LevelId());
        gm->UnlockNextLevel(master.NextLevelId());
        gm->ResetLevelsPopup();
    }
    // The handle is kept so that OnResetClicked can stop the routine while it is still waiting.
    successPopupRoutine = StartRoutine(ShowSuccessPopupLater());
}

// Uses `levelData` without a check, relying on StartGame to refuse a level without data. Status
// and move count are set first, because SaveData comes last and writes what is there.
void ControllerMain::SaveLevelData() {
    levelData->UpdateLevelStatus(LevelStatus::Done);
    levelData->UpdateMoveNum(moveNum);
    levelData->SaveData();
}

Engine::Routine ControllerMain::ShowSuccessPopupLater() {
    LevelHost* gm = levelHost.Get();
    // Leaves time for the celebration; without a host the wait is 0 seconds.
    co_await Engine::WaitForSeconds{gm != nullptr ? gm->GetWinTime() : 0.0f};
    const auto& master = levelData->LevelMaster();
    if (successPopup) {
        successPopup->Show(master.NextLevelId(), moveNum, master.OptimalMoveNum());
    }
    if (master.LevelId() == Defines::LEVEL_SHOW_APP_REVIEW) {
        // Looked up again instead of reusing `gm`, since the host may have gone during the wait
        // and a raw pointer would not show it.
        if (LevelHost* manager = levelHost.Get()) {
            manager->RequestInAppReview();
        }
    }
}

// Expects `failPassengers`, `failLocation` and `failDescription` to be filled already, as it only
// displays them.
void ControllerMain::HandleFailure() {
    for (auto& p : failPassengers) {
        if (p) {
            p->ChangeLayerWhenFail();
            // Highlighted only when there is a popup to go with it; otherwise the highlight is
            // switched off.
            p->SetHighlighted(static_cast<bool>(failPopup));
        }
    }
    if (failPopup) {
        failPopup->UpdatePopupBeforeShowing(failLocation, failDescription);
        failPopup->Show(false);
    }
    if (hud) {
        // Hiding the HUD and disabling its buttons are both reversed by OnUndoTurn and
        // OnResetClicked when they close the popup.
        hud->OnShow(false);
        hud->DisableAllButtons();
    }
    // Feeds the rewarded-hint rule. It counts failures even without a popup, and since Start
    // zeroes it while OnResetClicked does not, it adds up over replays.
    ++failPopupShowed;
}

// Works through `failPassengers`, so it must be called before that list is cleared.
void ControllerMain::ClearFailHighlight() {
    for (auto& p : failPassengers) {
        if (p) {
            p->SetHighlighted(false);
        }
    }
}

void ControllerMain::OnUndoTurn() {
    // Only a lost crossing can be taken back, and only while its result is still showing.
    if (state != PlayingState::Finishing || gameResult != GameResult::Lose) {
        return;
    }
    ResetFailPassengers();
    ClearFailHighlight();
    failPassengers.clear();
    // The move count needs no correction, because a losing crossing was never added to it.
    boat->Revert(inMiddleChecking);
    state = PlayingState::Selecting;
    if (failPopup && failPopup->IsShowing()) {
        failPopup->Hide();
        if (hud) {
            hud->OnShow(true);
            hud->EnableAllButtons();
        }
    }
    CheckSuggestRewardedHint();
}

void ControllerMain::OnResetClicked(ResetCallLocation callLocation) {
    // A reset during a crossing is ignored, so the boat is never set up anew while it is rowing.
    if (state != PlayingState::Selecting && state != PlayingState::Finishing) {
        return;
    }
    // Prepares fresh places before the Init state below starts the routine that draws them.
    InitRandomPosition();
    if (timeManager) {
        timeManager->StartLevel();
    }
    if (callLocation == ResetCallLocation::FromFailPopup) {
        ResetFailPassengers();
        // Highlights go first, as clearing the list would lose track of who had one.
        ClearFailHighlight();
        failPassengers.clear();
    }
    PlayClickSound();
    // A replay before the success popup appeared must not get that popup over the new game.
    StopRoutine(successPopupRoutine);
    SetState(PlayingState::Init);
    if (failPopup && failPopup->IsShowing()) {
        if (hud) {
            hud->OnShow(true);
        }
        // Matters when the reset came from somewhere other than the fail popup; in that case the
        // list still holds its characters.
        ClearFailHighlight();
        failPopup->Hide();
        if (hud) {
            hud->EnableAllButtons();
        }
    }
    // Covers a replay chosen after a win, when the popup is already open and stopping its routine
    // is not enough.
    if (successPopup && successPopup->IsShowing()) {
        successPopup->Hide();
        if (timeManager) {
            timeManager->ResetLevel();
        }
    }
    CheckSuggestRewardedHint();
}

// ---- help buttons and the rewarded-hint offer -------------------------------------------------

bool ControllerMain::CanShowSuggestRewardedHint() {
    // Collects settings, history and progress into one plain struct, so the rule itself works on
    // values and needs none of these objects.
    SuggestRewardedInputs in;
    in.mode = mode;
    in.rewardedAdsAvailable = Utils::RewardedAdsAvailable();
    in.clicked = SuggestRewardedData::Clicked();
    in.showed = SuggestRewardedData::Showed();
    // Without settings these five inputs keep the defaults of the struct.
    if (gameSettings) {
        in.numForEachLevel = gameSettings->SuggestRewardedHintNumForEachLevel();
        in.ratioForNextShow = gameSettings->SuggestRewardedHintRatioForNextShow();
        in.forMoveTimes = gameSettings->SuggestRewardedHintForMoveTimes();
        in.forNumOfFailPopup = gameSettings->SuggestRewardedHintForNumOfFailPopup();
        in.afterTime = gameSettings->SuggestRewardedHintAfterTime();
    }
    in.optimalMoveNum = levelData ? levelData->LevelMaster().OptimalMoveNum() : 0;
    in.moveNum = moveNum;
    in.failPopupShowed = failPopupShowed;
    in.timeFromLastSuggestRewarded =
        timeManager ? timeManager->TimeFromLastSuggestRewarded() : 0.0f;
    // The namespace is needed: inside the class the plain name finds this method, which takes no
    // argument, and hides the free function.
    return Tessaly::CanShowSuggestRewardedHint(in);
}

void ControllerMain::CheckSuggestRewardedHint() {
    if (!CanShowSuggestRewardedHint()) {
        return;
    }
    if (suggestRewardedPopup) {
        suggestRewardedPopup->OnShow();
    }
    // The timer is told even when there is no popup to show.
    if (timeManager) {
        timeManager->OnStartSuggestRewardedHint();
    }
}

// Toggles the offer without asking CanShowSuggestRewardedHint, so it opens whatever the settings
// and progress say.
void ControllerMain::TEST_ShowSuggestRewared() {
    if (SuggestRewardedData::IsShowing()) {
        if (suggestRewardedPopup) {
            suggestRewardedPopup->OnHide();
        }
        return;
    }
    if (suggestRewardedPopup) {
        suggestRewardedPopup->OnShow();
    }
    if (timeManager) {
        timeManager->OnStartSuggestRewardedHint();
    }
}

// Only shows the popup; unlike CheckSuggestRewardedHint it neither asks the rule nor tells the
// timer.
void ControllerMain::OnShowSuggestRewarded() {
    if (suggestRewardedPopup) {
        suggestRewardedPopup->OnShow();
    }
}

void ControllerMain::OnHideSuggestRewarded() {
    if (suggestRewardedPopup) {
        suggestRewardedPopup->OnHide();
    }
}

void ControllerMain::OnTipsClicked() {
    if (state != PlayingState::Selecting || !levelData) {
        return;
    }
    LevelHost* gm = levelHost.Get();
    // The order of the tests matters: TryBuyHint is reached only when the hint is not yet owned
    // and a host exists, so an owned hint is not bought again. If buying fails, the popup below
    // still opens.
    if (!levelData->HasBoughtHint() && gm != nullptr && gm->TryBuyHint(*levelData)) {
        if (hud) {
            hud->UpdateHintButtonColor(true);
        }
    }
    if (tipsPopup) {
        if (tipsPopup->IsShowing()) {
            // An open popup is refreshed in place, so a hint bought by this very click can appear
            // in it.
            tipsPopup->UpdateUiDisplay();
        } else {
            tipsPopup->ShowWithData(levelData);
        }
    }
    if (timeManager) {
        timeManager->OnTipsClicked();
    }
}

void ControllerMain::OnSkipButtonClicked() {
    // The popup check keeps a second click from setting up a popup that is already open.
    if (state != PlayingState::Selecting || !skipPopup || skipPopup->IsShowing() || !levelData) {
        return;
    }
    skipPopup->InitAndShow(levelData->LevelMaster().NextLevelId());
}

void ControllerMain::OnRulesBtnClicked() {
    if (state != PlayingState::Selecting || !rulesPopup || !levelData) {
        return;
    }
    // The rules text is filled in on the first opening only; later ones reuse it.
    if (!rulesPopup->IsInitiated()) {
        rulesPopup->InitData(levelData->LevelMaster().RulesText());
        rulesPopup->SetIsInitiated(true);
    }
    rulesPopup->Show(true);
}

}  // namespace Orlek::Tessaly::Problem01
