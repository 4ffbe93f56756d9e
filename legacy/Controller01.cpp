// The legacy level controller: start-up, taps, crossings, outcomes, undo, reset and help.
#include "legacy/Controller01.h"

#include <algorithm>
#include <span>

#include "core/ObjectTreeUtils.h"
#include "core/TextFormat.h"
#include "core/event/EventManager.h"
#include "data/GameSettingSO.h"
#include "data/Strings.h"
#include "data/store/LevelDataSO.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"
#include "legacy/BoatOld.h"
#include "legacy/GameManagerOld.h"
#include "play/LevelTitle.h"
#include "play/rules/BoatRules.h"
#include "ui/UIFailPopup.h"
#include "ui/UIHUD.h"
#include "ui/UIRulesPopup.h"
#include "ui/UISkipPopup.h"
#include "ui/UISuccessPopup.h"
#include "ui/UITipsPopup.h"

namespace Orlek::Tessaly::Problem01 {

namespace {
// Compares by object identity and keeps the order of the rest; a passenger that is not in the list
// changes nothing.
void Remove(PassengerOldList& list, PassengerOld* passenger) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [passenger](const Engine::Ref<PassengerOld>& p) {
                                  return p.Get() == passenger;
                              }),
               list.end());
}

// The first popup of class T under `root`, hidden ones included.
template <class T>
T* FindUnder(const Engine::Ref<Engine::GameObject>& root) {
    return Core::ObjectTreeUtils::FindComponentInTree<T>(root.Get());
}
}  // namespace

// ---- properties -------------------------------------------------------------------------------

void Controller01::SetState(PlayingState value) {
    // Finishing reads gameResult, so the caller must set that first, as HandleViolation and
    // ProcessCrossingFinish do. After Init the state is already Selecting when this returns,
    // because Init() ends by setting it.
    state = value;
    if (value == PlayingState::Finishing) {
        if (gameResult == GameResult::Lose) {
            HandleFailure();
        } else {
            HandleSuccess();
        }
    } else if (value == PlayingState::Init) {
        Init();
    }
}

// The count is stored even before OnEnable has fetched the event; once it has, each change is
// announced, the return to 0 on a restart included.
void Controller01::SetMoveNum(int value) {
    moveNum = value;
    if (updateMoveNumEvent != nullptr) {
        updateMoveNumEvent->Invoke(value);
    }
}

void Controller01::SetMode(GameMode value) {
    if (value == GameMode::Demo) {
        StartDemo();
    } else {
        ResumeNormalMode();
    }
}

// Demo and normal play keep separate lists, and the mode picks one on each call, so a reference
// taken before a mode change still points at the old mode's list.
PassengerOldList& Controller01::OriginalList() {
    return mode == GameMode::Demo ? demoOriginalList : normalOriginalList;
}

PassengerOldList& Controller01::DestinationList() {
    return mode == GameMode::Demo ? demoDestList : normalDestinationList;
}

// Follows the boat: the same call yields another list once the boat's location has changed.
PassengerOldList& Controller01::BoatBankList() {
    return boat->Location() == ObjectLocation::DestinationBank ? DestinationList() : OriginalList();
}

// ---- events -----------------------------------------------------------------------------------

void Controller01::OnEnable() {
    using Core::Event::EventManager;
    selectPassengerEvent = EventManager::GetEventObject<SelectPassengerEvent>();
    crossRiverEvent = EventManager::GetEventObject<CrossRiverEvent>();
    resetLevelEvent = EventManager::GetEventObject<ResetLevelEvent>();
    onTheMiddleOfRiverEvent = EventManager::GetEventObject<OnTheMiddleOfRiverEvent>();
    finishCrossingEvent = EventManager::GetEventObject<FinishCrossingEvent>();
    undoTurnEvent = EventManager::GetEventObject<UndoTurnEvent>();
    updateMoveNumEvent = EventManager::GetEventObject<UpdateMoveNumEvent>();
    onTipsClickedEvent = EventManager::GetEventObject<OnTipsClickedEvent>();
    skipButtonClickedEvent = EventManager::GetEventObject<SkipButtonClickedEvent>();
    startDemoModeEvent = EventManager::GetEventObject<StartDemoModeEvent>();
    stopDemoModeEvent = EventManager::GetEventObject<StopDemoModeEvent>();
    onRulesClickedEvent = EventManager::GetEventObject<OnRulesClickedEvent>();

    selectPassengerEvent->AddListener(this, &Controller01::OnSelectPassenger);
    crossRiverEvent->AddListener(this, &Controller01::OnCrossRiverClicked);
    resetLevelEvent->AddListener(this, &Controller01::OnResetClicked);
    onTheMiddleOfRiverEvent->AddListener(this, &Controller01::OnTheMiddleOfRiver);
    finishCrossingEvent->AddListener(this, &Controller01::OnFinishedCrossing);
    undoTurnEvent->AddListener(this, &Controller01::OnUndoTurn);
    onTipsClickedEvent->AddListener(this, &Controller01::OnTipsClicked);
    skipButtonClickedEvent->AddListener(this, &Controller01::OnSkipButtonClicked);
    startDemoModeEvent->AddListener(this, &Controller01::OnDemoStarted);
    stopDemoModeEvent->AddListener(this, &Controller01::OnDemoStopped);
    onRulesClickedEvent->AddListener(this, &Controller01::OnRulesBtnClicked);
}

void Controller01::OnDisable() {
    // OnEnable assigns these pointers together, so testing the first covers the rest; null means
    // nothing was subscribed.
    if (selectPassengerEvent == nullptr) {
        return;
    }
    selectPassengerEvent->RemoveAllListeners();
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
}

// ---- start-up ---------------------------------------------------------------------------------

void Controller01::Start() {
    // The screens and the host must be found before UpdateLevelDisplay writes to them, and the
    // particles collected before Init stops them.
    FindScreens();
    winParticles.clear();
    if (winParticleContainer) {
        for (auto* ps :
             winParticleContainer->GetComponentsInChildren<Engine::ParticleSystem>(true)) {
            winParticles.emplace_back(ps);
        }
    }
    UpdateLevelDisplay();
    // The title and key count are already up by now. Returning here leaves the state at Init, so
    // passenger taps, crossing and reset are refused.
    if (!boat) {
        Engine::Log::Error("Controller01: the level scene has no boat; the level cannot start");
        return;
    }
    state = PlayingState::Init;
    mode = GameMode::Normal;
    Init();
}

void Controller01::FindScreens() {
    failPopup = FindUnder<UIFailPopup>(worldSpaceCanvas);
    successPopup = FindUnder<UISuccessPopup>(overlayCanvas);
    tipsPopup = FindUnder<UITipsPopup>(overlayCanvas);
    skipPopup = FindUnder<UISkipPopup>(overlayCanvas);
    hud = FindUnder<UIHUD>(overlayCanvas);
    rulesPopup = FindUnder<UIRulesPopup>(overlayCanvas);
    levelHost = GameManagerOld::Instance();
}

void Controller01::UpdateLevelDisplay() {
    if (!levelData) {
        return;
    }
    const LevelMasterSO& master = levelData->LevelMaster();
    LevelHost* gm = levelHost.Get();
    if (gm != nullptr) {
        gm->UpdateCurrentLevel(master.LevelId());
    }
    if (hud) {
        hud->Init(Utils::GetLevelTitleByOrder(master.LevelOrder()), master.ObjectiveText(),
                  master.NextLevelId() > 0);
        hud->UpdateKeyNum(gm != nullptr ? gm->GetKeyNum() : 0);
        hud->UpdateHintButtonColor(levelData->HasBoughtHint());
    }
}

// Serves start-up, reset and demo start alike. The lists filled are those of the current mode, so
// mode must be right before the call. Selecting is set last, which opens the level for taps.
void Controller01::Init() {
    InitBank(originalSet, OriginalList(), ObjectLocation::OriginalBank);
    InitBank(destinationSet, DestinationList(), ObjectLocation::DestinationBank);
    boat->Init(mode);
    SetMoveNum(0);
    for (auto& ps : winParticles) {
        if (ps) {
            ps->Stop();
        }
    }
    state = PlayingState::Selecting;
}

// Gives one factor for all three axes. With MaxScale 1.2 and MinScale 0.8, the destination bank
// gets {0.8, 0.8, 0.8}; without a manager or settings the factor is 1.
Engine::Vector3 Controller01::BankScale(ObjectLocation bank) const {
    float s = 1.0f;
    if (const GameManagerOld* gm = GameManagerOld::Instance(); gm != nullptr && gm->gameSettings) {
        s = bank == ObjectLocation::OriginalBank ? gm->gameSettings->MaxScale()
                                                 : gm->gameSettings->MinScale();
    }
    return Engine::Vector3{s, s, s};
}

// Clearing first keeps a restart from adding everybody twice. The authored set is only read, so it
// can seed any number of restarts; its empty references are dropped and its order is kept.
void Controller01::InitBank(const PassengerOldList& from, PassengerOldList& list,
                            ObjectLocation bank) {
    list.clear();
    const Engine::Vector3 scale = BankScale(bank);
    for (const auto& p : from) {
        if (p) {
            p->Init(bank, scale);
            list.push_back(p);
        }
    }
}

// Undoes the layer change made in HandleFailure. It walks failPassengers, so it has to run before
// that list is cleared.
void Controller01::ResetFailPassengers() {
    for (auto& p : failPassengers) {
        if (p) {
            p->ResetLayer();
        }
    }
}

// ---- taps and crossing ------------------------------------------------------------------------

void Controller01::PlayClickSound() {
    if (sounds) {
        sounds->TriggerBtnClickSfx();
    }
}

void Controller01::OnSelectPassenger(PassengerOld* passenger) {
    // Taps count only in normal play while Selecting, so the player cannot change the load during
    // a crossing, after an outcome or under the demo.
    if (mode == GameMode::Demo || state != PlayingState::Selecting || passenger == nullptr ||
        !boat) {
        return;
    }
    PlayClickSound();
    // A passenger on board gets off at the boat's bank, and one on that same bank tries to board.
    // One on the opposite bank gets the click sound and nothing else.
    if (passenger->Location() == ObjectLocation::OnBoat) {
        boat->RemovePassenger(passenger);
        BoatBankList().emplace_back(passenger);
    } else if (passenger->Location() == boat->Location()) {
        // The rule is given the total seats, the seats taken, the seats this passenger needs and
        // who is aboard. Any refusal shows the same notice and leaves boat and bank unchanged.
        if (Rules::CheckBoarding(boat->SlotNum(), boat->CurrentSlotNum(), passenger->SlotInBoat(),
                                 boat->GetPassengers()) != Rules::BoardingRefusal::None) {
            if (hud) {
                hud->ShowNotice(std::string(Strings::BOAT_FULL_NOTICE));
            }
        } else {
            boat->AcceptPassenger(passenger);
            Remove(BoatBankList(), passenger);
        }
    }
}

void Controller01::OnCrossRiverClicked() {
    if (state != PlayingState::Selecting || !boat) {
        return;
    }
    PlayClickSound();
    DoCross();
}

void Controller01::DoCross() {
    state = PlayingState::PreCrossing;
    // Without a boatman the state returns to Selecting so that the load can be changed. Otherwise
    // it is Crossing before the boat is told to move, which keeps taps blocked during the trip.
    if (boat->HasBoatMan()) {
        state = PlayingState::Crossing;
        boat->SetState(BoatState::Crossing);
    } else {
        if (hud) {
            hud->ShowNotice(std::string(Strings::NO_BOATMAIN_NOTICE));
        }
        state = PlayingState::Selecting;
    }
}

void Controller01::RecordFailure(const Rules::CrossingFailure<Engine::Ref<PassengerOld>>& failure) {
    // Appends to the list instead of replacing it, so marks from an earlier failure must be gone
    // by now; OnUndoTurn empties the list before play resumes.
    failPassengers.insert(failPassengers.end(), failure.broken.failPassengers.begin(),
                          failure.broken.failPassengers.end());
    failDescription = failure.broken.failDescription;
    failLocation = failure.failLocation;
}

void Controller01::OnTheMiddleOfRiver() {
    // Those aboard are held by the boat, so the bank list passed here names only people ashore.
    // Without a violation nothing changes and the crossing goes on.
    const auto failure = Rules::HasViolatedConstraints(
        std::span<const Constraint>(constraints),
        Rules::CrossingChecks{departureCheck, onBoatCheck, arrivalCheck}, boat->Location(),
        BoatBankList(), boat->GetPassengers());
    if (failure) {
        RecordFailure(*failure);
        HandleViolation(true);
    }
}

// Keeps where the failure was found, because OnUndoTurn hands that to the boat's Revert.
// gameResult must be Lose before SetState, or the success handling would run.
void Controller01::HandleViolation(bool isCrossingMiddle) {
    inMiddleChecking = isCrossingMiddle;
    boat->SetState(BoatState::Finishing);
    gameResult = GameResult::Lose;
    SetState(PlayingState::Finishing);
}

void Controller01::OnFinishedCrossing() {
    state = PlayingState::PostCrossing;
    // Checked before anybody steps out, so the passengers still count as aboard. A failure returns
    // before ProcessCrossingFinish and so never raises the move count.
    const auto failure = Rules::HasViolatedOnLanding(
        std::span<const Constraint>(constraints),
        Rules::CrossingChecks{departureCheck, onBoatCheck, arrivalCheck}, boat->Location(),
        BoatBankList(), boat->GetPassengers());
    if (failure) {
        RecordFailure(*failure);
        HandleViolation(false);
        return;
    }
    ProcessCrossingFinish();
}

void Controller01::ProcessCrossingFinish() {
    // Counted before the success test, so the winning crossing is included. In the demo the new
    // value also selects the next step: after the first crossing it goes from 0 to 1, and
    // demoSteps[1] follows.
    SetMoveNum(moveNum + 1);
    // Unloading must be finished before the success test, which looks at where each character is.
    for (const auto& leaving : Rules::WhoStepsOut(boat->GetPassengers())) {
        boat->RemovePassenger(leaving.Get());
        BoatBankList().push_back(leaving);
    }
    if (CheckSuccessCondition()) {
        // A win in the demo bypasses Finishing, so it saves no result and unlocks no level.
        if (mode == GameMode::Demo) {
            HandleSuccessDemoMode();
        } else {
            gameResult = GameResult::Win;
            SetState(PlayingState::Finishing);
        }
        return;
    }
    state = PlayingState::Selecting;
    if (mode == GameMode::Demo) {
        StartRoutine(StartMoveInDemo());
    }
}

bool Controller01::CheckSuccessCondition() {
    // An empty reference is reported as OnBoat, so it counts as standing on neither bank.
    return Rules::CheckSuccessCondition(boat->Location(), destinationResultSet, originalResultSet,
                                        [](const Engine::Ref<PassengerOld>& p) {
                                            return p ? p->Location() : ObjectLocation::OnBoat;
                                        });
}

// ---- outcomes ---------------------------------------------------------------------------------

void Controller01::HandleSuccess() {
    if (sounds) {
        sounds->TriggerCheeringSfx();
    }
    for (PassengerOldList* list : {&OriginalList(), &DestinationList()}) {
        for (auto& p : *list) {
            if (p) {
                p->PlayWinAnimation();
            }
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
    // Without level data the celebration still plays, but nothing is saved and no success popup is
    // scheduled.
    if (!levelData) {
        return;
    }
    // Status and moves are entered before SaveData is called, and the next level is unlocked
    // before the level list is told to reset.
    levelData->UpdateLevelStatus(LevelStatus::Done);
    levelData->UpdateMoveNum(moveNum);
    levelData->SaveData();
    const LevelMasterSO& master = levelData->LevelMaster();
    if (LevelHost* gm = levelHost.Get()) {
        gm->HandleFinishLevel(master.LevelId());
        gm->UnlockNextLevel(master.NextLevelId());
        gm->ResetLevelsPopup();
    }
    successPopupRoutine = StartRoutine(ShowSuccessPopupLater());
}

Engine::Routine Controller01::ShowSuccessPopupLater() {
    LevelHost* gm = levelHost.Get();
    co_await Engine::WaitForSeconds{gm != nullptr ? gm->GetWinTime() : 0.0f};
    if (successPopup && levelData) {
        // The earlier variant reports no move figures.
        successPopup->Show(levelData->LevelMaster().NextLevelId(), 0, 0);
    }
}

// The popup gets its text before it is shown. The HUD buttons stay disabled until OnUndoTurn or
// OnResetClicked hides that popup and enables them again.
void Controller01::HandleFailure() {
    for (auto& p : failPassengers) {
        if (p) {
            p->ChangeLayerWhenFail();
        }
    }
    if (failPopup) {
        failPopup->UpdatePopupBeforeShowing(failLocation, failDescription);
        failPopup->Show(false);
    }
    if (hud) {
        hud->DisableAllButtons();
    }
}

// Applies to a loss only. The move count needs no correction, since a failed crossing was not
// added to it. The marks come off before the list that names them is emptied.
void Controller01::OnUndoTurn() {
    if (state != PlayingState::Finishing || gameResult != GameResult::Lose) {
        return;
    }
    ResetFailPassengers();
    failPassengers.clear();
    boat->Revert(inMiddleChecking);
    state = PlayingState::Selecting;
    if (failPopup && failPopup->IsShowing()) {
        failPopup->Hide();
        if (hud) {
            hud->EnableAllButtons();
        }
    }
}

void Controller01::OnResetClicked(ResetCallLocation callLocation) {
    // Refused while a crossing is under way; allowed while choosing passengers and after either
    // outcome.
    if (!boat || (state != PlayingState::Selecting && state != PlayingState::Finishing)) {
        return;
    }
    if (callLocation == ResetCallLocation::FromFailPopup) {
        ResetFailPassengers();
        failPassengers.clear();
    }
    PlayClickSound();
    // A replay before the success popup appeared must not get that popup over the new game.
    StopRoutine(successPopupRoutine);
    SetState(PlayingState::Init);
    // Covers a reset that came from elsewhere while the fail popup is up. After one from the popup
    // itself the list is already empty, so only the hiding and the buttons remain to be done.
    if (failPopup && failPopup->IsShowing()) {
        ResetFailPassengers();
        failPassengers.clear();
        failPopup->Hide();
        if (hud) {
            hud->EnableAllButtons();
        }
    }
    if (successPopup && successPopup->IsShowing()) {
        successPopup->Hide();
    }
}

// ---- help buttons -----------------------------------------------------------------------------

void Controller01::ShowTips() {
    // The legacy entry point only fills the popup from the legacy record, which shares the
    // current record: the popup shows the hint the player paid for.
    if (tipsPopup && levelData) {
        tipsPopup->ShowWithData(levelData->Record());
    }
}

void Controller01::OnTipsClicked() {
    if (state != PlayingState::Selecting || !levelData) {
        return;
    }
    LevelHost* gm = levelHost.Get();
    // Buying is tried only while the hint has not been bought, so it is not charged twice. The
    // popup is opened or refreshed below even when the purchase fails.
    if (!levelData->HasBoughtHint() && gm != nullptr && gm->TryBuyHint(*levelData->Record())) {
        if (hud) {
            hud->UpdateHintButtonColor(true);
        }
    }
    if (tipsPopup && tipsPopup->IsShowing()) {
        tipsPopup->UpdateUiDisplay();
    } else {
        ShowTips();
    }
}

void Controller01::OnSkipButtonClicked() {
    if (state != PlayingState::Selecting || !skipPopup || skipPopup->IsShowing() || !levelData) {
        return;
    }
    skipPopup->InitAndShow(levelData->LevelMaster().NextLevelId());
}

void Controller01::OnRulesBtnClicked() {
    if (state != PlayingState::Selecting || !rulesPopup || !levelData) {
        return;
    }
    if (!rulesPopup->IsInitiated()) {
        rulesPopup->InitData(levelData->GetRulesText());
        rulesPopup->SetIsInitiated(true);
    }
    rulesPopup->Show(false);
}

// ---- demo -------------------------------------------------------------------------------------

void Controller01::OnDemoStarted() {
    // A second start would overwrite savedMoveNum with the demo's own count and lose the player's.
    if (mode == GameMode::Demo) {
        return;
    }
    SetMode(GameMode::Demo);
}

void Controller01::StartDemo() {
    if (hud) {
        hud->SetNormalMode(false);
    }
    // The mode goes first so that Init fills the demo lists and leaves the normal ones as the
    // player had them. moveNum is saved before Init sets it to 0.
    mode = GameMode::Demo;
    savedMoveNum = moveNum;
    demoError.clear();
    Init();
    StartRoutine(StartMoveInDemo());
}

// Plays one step: it announces the move, boards the listed passengers with a pause after each, and
// crosses. ProcessCrossingFinish starts it again after a landing that has not yet solved the
// level.
Engine::Routine Controller01::StartMoveInDemo() {
    co_await Engine::WaitForSeconds{1.0f};
    if (hud) {
        hud->ShowGuideNotice(
            Core::FormatText(Strings::MOVE_NUM_FORMAT, {std::to_string(moveNum + 1)}));
    }
    // moveNum serves as a zero-based index, while the notice counts from 1. After two crossings it
    // is 2, the notice gives 3 and demoSteps[2] is used; with only two authored steps the demo
    // ends here with an error.
    if (moveNum >= static_cast<int>(demoSteps.size())) {
        demoError = "Cannot find the next demo step!";
        Engine::Log::Error(demoError);
        co_return;
    }
    const auto entries = demoSteps[static_cast<std::size_t>(moveNum)].boardingPassengers;
    for (const auto& entry : entries) {
        PassengerOld* p = entry.Get();
        // Somebody who stayed aboard after the previous crossing needs no boarding.
        if (p == nullptr || p->Location() == ObjectLocation::OnBoat) {
            continue;
        }
        // An authored step must obey the same boarding rule as a tap. One that breaks it ends the
        // routine before the boat leaves and puts the reason in demoError.
        if (p->Location() != boat->Location() ||
            Rules::CheckBoarding(boat->SlotNum(), boat->CurrentSlotNum(), p->SlotInBoat(),
                                 boat->GetPassengers()) != Rules::BoardingRefusal::None) {
            demoError = "The demo step cannot board " + p->gameObject()->name();
            Engine::Log::Error(demoError);
            co_return;
        }
        boat->AcceptPassenger(p);
        Remove(BoatBankList(), p);
        co_await Engine::WaitForSeconds{1.0f};
    }
    DoCross();
}

void Controller01::OnDemoStopped() {
    if (mode != GameMode::Demo) {
        return;
    }
    PlayClickSound();
    StopDemoMode();
}

void Controller01::StopDemoMode() {
    // Stopped first, so a demo step waiting on its timer cannot board anybody once the normal game
    // is back.
    StopAllRoutines();
    if (hud) {
        hud->SetNormalMode(true);
    }
    mode = GameMode::Normal;
    ResumeNormalMode();
}

// Both games move the same character objects, so the members of each normal list are put back on
// their bank with its scale. Anyone who was aboard is in neither list and is left to the boat's
// own ResumeNormalMode.
void Controller01::ResumeNormalMode() {
    for (auto& p : normalOriginalList) {
        if (p) {
            p->Init(ObjectLocation::OriginalBank, BankScale(ObjectLocation::OriginalBank));
        }
    }
    for (auto& p : normalDestinationList) {
        if (p) {
            p->Init(ObjectLocation::DestinationBank, BankScale(ObjectLocation::DestinationBank));
        }
    }
    boat->ResumeNormalMode();
    SetMoveNum(savedMoveNum);
    state = PlayingState::Selecting;
}

void Controller01::HandleSuccessDemoMode() {
    // The demo is closed first, so the tips open over the resumed normal game.
    StopDemoMode();
    ShowTips();
}

}  // namespace Orlek::Tessaly::Problem01
