// The self-playing demo: the level's solution replayed on the demo lists and seats.
#include <algorithm>
#include <string>
#include <string_view>

#include "core/OrlekLogger.h"

#include "core/TextFormat.h"
#include "data/GameSettingSO.h"
#include "data/Strings.h"
#include "data/store/LevelData1SO.h"
#include "play/Boat.h"
#include "play/ControllerMain.h"
#include "play/Passenger.h"
#include "play/rules/BoatRules.h"

namespace Orlek::Tessaly::Problem01 {

namespace {
// Plays the stored solution one move at a time while the player's banks and move count are kept
// aside. Starting the demo launches the Init routine and the step routine; the step routine uses
// moveNum as its index, boards that move's characters with a pause after each, and ends in
// DoCross. Stopping cancels the routines first, then puts characters, boat, count and state back.
constexpr float kDemoWait = 1.0f;

std::string MoveNotice(int move) {
    return Core::FormatText(Strings::MOVE_NUM_FORMAT, {std::to_string(move)});
}
}  // namespace

void ControllerMain::FailDemo(std::string_view error) {
    // Ends the step routine only: the player leaves the demo through its stop button.
    demoError = std::string(error);
    ORLEK_LOG_ERROR(demoError);
}

// Clearing first means a controller without level data ends with no steps, so the step routine
// stops at its range check.
void ControllerMain::InitDemoSteps() {
    demoSteps.clear();
    if (!levelData) {
        return;
    }
    for (const auto& stepId : levelData->LevelMaster().DemoStepIds()) {
        demoSteps.push_back(MakeDemoStep(stepId, originalSet, destinationSet));
    }
}

void ControllerMain::OnDemoStarted() {
    // A second start would save the demo's boat as the player's and lose the player's game.
    if (mode == GameMode::Demo) {
        return;
    }
    InitRandomPosition();
    SetMode(GameMode::Demo);
}

void ControllerMain::StartDemo() {
    if (hud) {
        hud->SetNormalMode(false);
    }
    mode = GameMode::Demo;
    // Saved before the Init routine starts, because ResumeNormalMode hands this count back to the
    // player.
    savedMoveNum = moveNum;
    state = PlayingState::Init;
    demoError.clear();
    StartRoutine(InitRoutine());
    StartRoutine(StartMoveInDemo());
}

Engine::Routine ControllerMain::StartMoveInDemo() {
    co_await Engine::WaitForSeconds{kDemoWait};
    if (hud) {
        hud->ShowGuideNotice(MoveNotice(moveNum + 1));
    }
    // moveNum counts from 0: with three steps, 2 announces move 3 and plays the last step, while 3
    // stops here.
    if (moveNum >= static_cast<int>(demoSteps.size())) {
        FailDemo("Cannot find the next demo step!");
        co_return;
    }
    // A copy, since the routine waits between boardings.
    const auto entries = demoSteps[static_cast<size_t>(moveNum)].boardingPassengers1;
    for (const auto& entry : entries) {
        Passenger* p = entry.Get();
        // Destroyed characters and those already aboard are skipped, so neither ends the demo.
        if (p == nullptr || p->Location() == ObjectLocation::OnBoat) {
            continue;
        }
        if (p->Location() != boat->Location()) {
            FailDemo("Passenger is not at the same bank with the boat!");
            co_return;
        }
        if (Rules::CheckBoarding(boat->SlotNum(), boat->CurrentSlotNum(), p->SlotInBoat(),
                                 boat->GetPassengers()) != Rules::BoardingRefusal::None) {
            FailDemo("Boat cannot accept more passenger");
            co_return;
        }
        boat->AcceptPassenger(p);
        // The boarded character leaves the bank list, since the rule checks take bank and boat as
        // separate groups.
        auto& bank = BoatBankList();
        bank.erase(std::remove_if(bank.begin(), bank.end(),
                                  [p](const Engine::Ref<Passenger>& q) { return q.Get() == p; }),
                   bank.end());
        co_await Engine::WaitForSeconds{kDemoWait};
    }
    DoCross();
}

void ControllerMain::OnDemoStopped() {
    // Outside a demo there is nothing saved to restore; restoring would empty the boat's counts.
    if (mode != GameMode::Demo) {
        return;
    }
    PlayClickSound();
    StopDemoMode();
}

void ControllerMain::StopDemoMode() {
    // Cancelled before anything is restored, or a waiting step could board a character into the
    // player's game.
    StopAllRoutines();
    if (hud) {
        hud->SetNormalMode(true);
    }
    mode = GameMode::Normal;
    ResumeNormalMode();
}

void ControllerMain::ResumeNormalMode() {
    ResumeOriginalBank();
    ResumeDestinationBank();
    boat->ResumeNormalMode();
    SetMoveNum(savedMoveNum);
    state = PlayingState::Selecting;
}

void ControllerMain::ResumeBank(const PassengerList& list, ObjectLocation bank) {
    const Engine::Vector3 scale = BankScale(bank);
    for (auto& p : list) {
        // Entries of destroyed characters are empty. SetLocalScale also drops a scale tween still
        // running, which would otherwise overwrite the bank's size.
        if (p) {
            p->SetLocation(bank);
            p->SetLocalScale(scale);
        }
    }
}

void ControllerMain::ResumeOriginalBank() {
    ResumeBank(normalOriginalList, ObjectLocation::OriginalBank);
}

void ControllerMain::ResumeDestinationBank() {
    ResumeBank(normalDestinationList, ObjectLocation::DestinationBank);
}

void ControllerMain::HandleSuccessDemoMode() {
    // Leaving the demo first lets the popup open over the player's restored game.
    StopDemoMode();
    if (tipsPopup) {
        tipsPopup->ShowWithData(levelData);
    }
}

}  // namespace Orlek::Tessaly::Problem01
