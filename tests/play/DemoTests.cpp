// The self-playing demo: steps, waits, notices, errors, and the player's game given back.
#include <ostream>

#include "tests/support/PlayFixture.h"

namespace Orlek::Tessaly::PlayTest {
namespace {

// Each test builds a level, starts the demo through its event and steps frames until the
// controller's mode or error tells that the demo is over. A Snapshot taken before the start is
// compared with one taken afterwards, so whatever the demo does to seats, locations and counts has
// to be undone. The fixture's boat, controller, notice and popups are shared by the player's game
// and the demo, which is why restoring matters. The parameterised cases swap in faulty step lists
// before Build and check where the demo halts.
struct MoveRecorder : Engine::Component {
    std::vector<int> moves;
    void OnMove(int move) { moves.push_back(move); }
};

class DemoTest : public PlayFixture {
protected:
    void StartDemo() { Core::Event::EventManager::GetEventObject<StartDemoModeEvent>()->Invoke(); }
    void StopDemo() { Core::Event::EventManager::GetEventObject<StopDemoModeEvent>()->Invoke(); }

    // Hears only updates raised after it is added, so crossings made before this call are absent
    // from the list.
    MoveRecorder* RecordMoves() {
        auto* recorder = stage->AddComponent<MoveRecorder>();
        Core::Event::EventManager::GetEventObject<UpdateMoveNumEvent>()->AddListener(
            recorder, &MoveRecorder::OnMove);
        return recorder;
    }

    // What the player sees of the game, to compare before and after a demo.
    struct Snapshot {
        // Filled in cast order, so equal vectors mean that the same character is in the same
        // place.
        std::vector<ObjectLocation> locations;
        // One entry per seat with the index of its character, or -1 for a free seat; the order of
        // the seats counts.
        std::vector<int> seats;
        ObjectLocation boatBank;
        Vector3 boatPosition;
        std::string load;
        int moves;
        size_t originalCount;
        size_t destinationCount;
        // Compares member by member, so a field added to the struct joins the check by itself, but
        // its type needs an equality operator.
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take() const {
        // The values are matched to the fields by position: a change in the field order must be
        // repeated here. The locations start empty and are filled by the loop.
        Snapshot s{{},
                   Seats(),
                   boat->Location(),
                   boat->transform()->position(),
                   LoadLabel(),
                   controller->MoveNum(),
                   controller->OriginalList().size(),
                   controller->DestinationList().size()};
        for (size_t i = 0; i < cast.size(); ++i) {
            s.locations.push_back(Cast(i)->Location());
        }
        return s;
    }
};

TEST_F(DemoTest, ASevenStepDemoShowsEachMoveAndGivesThePlayersGameBack) {
    Build(ShippedLevel("level_01.json"));
    Cross({kFarmer, kGoat});  // the player's own first move
    const Snapshot before = Take();
    // The farmer stays seated and the goat steps out, which leaves one move and a 50% load.
    // Neither equals the level's beginning, so a demo that merely restarted the level could not
    // pass for a restored game.
    ASSERT_EQ(before.moves, 1);
    ASSERT_EQ(before.load, "50%");
    auto* recorder = RecordMoves();

    StartDemo();
    EXPECT_EQ(controller->Mode(), GameMode::Demo);
    EXPECT_EQ(hud->normalModes.back(), false);
    // The demo starts from the level's beginning on its own lists and seats.
    EXPECT_TRUE(Holds(controller->OriginalList(), {kFarmer, kWolf, kGoat, kCabbage}));
    EXPECT_EQ(boat->Location(), ObjectLocation::OriginalBank);
    EXPECT_EQ(LoadLabel(), "0%");

    // Nobody invokes the stop event here: the mode must return to Normal by itself after the last
    // step.
    StepUntil([this] { return controller->Mode() == GameMode::Normal; }, 600);
    EXPECT_EQ(notice->notices, (std::vector<std::string>{"Move 1", "Move 2", "Move 3", "Move 4",
                                                         "Move 5", "Move 6", "Move 7"}));
    // The 0 comes from the demo's start, 1 to 7 from its crossings, and the final 1 is the
    // player's own count being published again.
    EXPECT_EQ(recorder->moves, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 1}));
    EXPECT_EQ(Take(), before);
    EXPECT_EQ(hud->normalModes.back(), true);
    EXPECT_EQ(controller->State(), PlayingState::Selecting);
    EXPECT_EQ(tipsPopup->shows, 1);
    // The demo's finish must not count as the player's win: no success popup, the level stays
    // Undone and no progress is stored.
    EXPECT_EQ(successPopup->shows, 0);
    EXPECT_EQ(levels->CurrLevelMaster().GetLevelStatus(), LevelStatus::Undone);
    EXPECT_FALSE(store->HasKey("LevelData_1"));
    // The snapshot leaves out the characters' transforms, so the seated farmer's place and his
    // half scale are checked separately.
    EXPECT_EQ(Cast(kFarmer)->transform()->position(), boat->slotTransforms[0]->position());
    EXPECT_EQ(Cast(kFarmer)->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));

    // The player's game goes on from where it was.
    Cross({kGoat});
    // The restored farmer is still aboard to row, so boarding the goat alone is enough; the count
    // goes on from 1 to 2.
    EXPECT_EQ(controller->MoveNum(), 2);
    EXPECT_EQ(Cast(kGoat)->Location(), ObjectLocation::OriginalBank);
}

TEST_F(DemoTest, StoppingTheDemoInItsThirdCrossingRestoresThePlayersGameAtOnce) {
    Build(WolfGoatCabbage());
    // Seats the cabbage without crossing, so the state to bring back is a partly loaded boat
    // rather than a plain level start.
    Tap(kCabbage);
    const Snapshot before = Take();
    StartDemo();
    // Three notices alone would already hold while the third group is still boarding, so the
    // boat's state is asked for too.
    StepUntil(
        [this] { return notice->notices.size() == 3 && boat->State() == BoatState::Crossing; });
    // Four frames of 0.125 s put the stop half a second into the crossing, with the boat between
    // the banks.
    Step(4);
    ASSERT_EQ(controller->State(), PlayingState::Crossing);

    StopDemo();
    // No frame is stepped after the stop, so the restoring must be complete when the event call
    // returns.
    EXPECT_EQ(controller->Mode(), GameMode::Normal);
    EXPECT_EQ(controller->State(), PlayingState::Selecting);
    EXPECT_EQ(boat->State(), BoatState::Waiting);
    EXPECT_EQ(Take(), before);
    // Not part of the snapshot, so a scale left over from the broken-off crossing would go
    // unnoticed without this line.
    EXPECT_EQ(boat->transform()->localScale(), Vector3::One());

    Step(80);  // no landing follows, no wait of the demo resumes
    EXPECT_EQ(Take(), before);
    EXPECT_EQ(notice->notices.size(), 3u);
    // The tips popup belongs to a demo played to its end, as in the seven-step test, and not to a
    // stopped one.
    EXPECT_EQ(tipsPopup->shows, 0);
}

TEST_F(DemoTest, StoppingRightAfterTheStartLeavesNoScalingBehind) {
    Build(WolfGoatCabbage());
    Cross({kFarmer, kGoat});
    StartDemo();  // the goat scales in towards the near bank's scale over 0.5 s
    Step(1);
    StopDemo();
    // The 0.5 s tween lasts four frames; eight outlast it, so a tween still alive would have
    // overwritten the far bank's half scale by now.
    Step(8);
    EXPECT_EQ(Cast(kGoat)->Location(), ObjectLocation::DestinationBank);
    EXPECT_EQ(Cast(kGoat)->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));
}

TEST_F(DemoTest, OnlyOneDemoRunsAndOnlyARunningDemoCanBeStopped) {
    Build(WolfGoatCabbage());
    Cross({kFarmer, kGoat});
    const Snapshot before = Take();
    StopDemo();  // no demo runs: the player's boat is left alone
    EXPECT_EQ(Take(), before);

    StartDemo();
    // Thirty frames are 3.75 s. The first departure comes at frame 24 (8 for the wait, 16 for
    // boarding), so the second start falls well inside the running demo.
    Step(30);
    StartDemo();  // a second start while the first plays is ignored
    StepUntil([this] { return controller->Mode() == GameMode::Normal; }, 600);
    // If the second start saved the game again, the demo's own state would come back here instead
    // of the player's.
    EXPECT_EQ(Take(), before);
    EXPECT_EQ(notice->notices.size(), 7u);
}

TEST_F(DemoTest, SeatedFarmersArePassedOverAndEachBoardingWaitsOneSecond) {
    Build(WolfGoatCabbage());
    StartDemo();
    // Frame of each notice, and frame at which each crossing set off.
    std::vector<int> noticeFrames;
    std::vector<int> departFrames;
    BoatState last = boat->State();
    // The frame limit lets a stalled demo end in the failed assertion below instead of an endless
    // loop.
    for (int frame = 1; frame <= 300 && departFrames.size() < 4; ++frame) {
        // Read before the step, so a notice is credited to the frame in which it appeared.
        const size_t shown = notice->notices.size();
        Step();
        if (notice->notices.size() > shown) {
            noticeFrames.push_back(frame);
        }
        // Crossing lasts many frames; only the change into it counts as a departure, so the
        // previous state must be updated after this test.
        if (boat->State() == BoatState::Crossing && last != BoatState::Crossing) {
            departFrames.push_back(frame);
        }
        last = boat->State();
    }
    // Stops the test before the fixed indices below could read past the end of either list.
    ASSERT_EQ(departFrames.size(), 4u);
    ASSERT_GE(noticeFrames.size(), 4u);
    EXPECT_EQ(noticeFrames[0], 8);                     // one second after the start
    EXPECT_EQ(departFrames[0] - noticeFrames[0], 16);  // farmer and goat board, 1 s each
    EXPECT_EQ(departFrames[1] - noticeFrames[1], 0);   // [farmer]: already seated
    EXPECT_EQ(departFrames[2] - noticeFrames[2], 8);   // [farmer, wolf]: only the wolf boards
    EXPECT_EQ(departFrames[3] - noticeFrames[3], 8);   // [farmer, goat]: only the goat boards
}

struct DemoErrorCase {
    const char* name;
    // Each inner list is one crossing and holds character indices: {0, 2} is the farmer with the
    // goat.
    std::vector<DemoStepId> steps;
    const char* error;
    // Seats expected once the error has halted the demo; those who boarded before it stay aboard.
    std::vector<int> seatsAfter;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside the type;
// otherwise failures print the case as raw bytes.
void PrintTo(const DemoErrorCase& c, std::ostream* out) {
    *out << c.name;
}

// DemoTest already brings the fixture, so only the parameter interface is added, which supplies
// GetParam.
class DemoErrorTest : public DemoTest, public ::testing::WithParamInterface<DemoErrorCase> {};

TEST_P(DemoErrorTest, AnErrorEndsTheStepRoutineAndTheStopButtonStillWorks) {
    LevelMaster1Fields level = WolfGoatCabbage();
    // Must come before Build, which turns the level's indices into the controller's steps.
    level.demoStepIds = GetParam().steps;
    Build(level);
    StartDemo();
    StepUntil([this] { return !controller->DemoError().empty(); });
    EXPECT_EQ(controller->DemoError(), GetParam().error);
    // Another 7.5 s, enough for any pending one-second wait to run out, shows that no further step
    // follows the error.
    Step(60);
    // An error does not leave demo mode; that is left to the stop event.
    EXPECT_EQ(controller->Mode(), GameMode::Demo);
    EXPECT_EQ(controller->State(), PlayingState::Selecting);
    EXPECT_EQ(boat->State(), BoatState::Waiting);
    EXPECT_EQ(Seats(), GetParam().seatsAfter);

    StopDemo();
    EXPECT_EQ(controller->Mode(), GameMode::Normal);
    // The player had not moved before the demo, so stopping gives back an empty boat and four
    // characters on the near bank.
    EXPECT_EQ(Seats(), (std::vector<int>{-1, -1}));
    EXPECT_TRUE(Holds(controller->OriginalList(), {kFarmer, kWolf, kGoat, kCabbage}));
}

// FarBank: the farmer stays aboard at the far bank, but step two asks for index 3, who is still on
// the near one. OutOfSteps: one crossing leaves the puzzle unsolved with nothing to follow.
// BoatFull: farmer and wolf fill both seats before index 2 is refused.
INSTANTIATE_TEST_SUITE_P(
    Steps, DemoErrorTest,
    ::testing::Values(
        DemoErrorCase{"FarBank",
                      {{{0, 2}}, {{0, 3}}},
                      "Passenger is not at the same bank with the boat!",
                      {kFarmer, -1}},
        DemoErrorCase{"OutOfSteps", {{{0, 2}}}, "Cannot find the next demo step!", {kFarmer, -1}},
        DemoErrorCase{
            "BoatFull", {{{0, 1, 2}}}, "Boat cannot accept more passenger", {kFarmer, kWolf}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(DemoTest, IndicesNameTheOriginalBankFirstThenTheDestinationBank) {
    LevelMaster1Fields level = WolfGoatCabbage();
    level.charactersConfig = {Character(ObjectType::Farmer, true), Character(ObjectType::Wolf),
                              Character(ObjectType::Goat),
                              Character(ObjectType::Cabbage, false, 0, 1, true),
                              Character(ObjectType::Cat, false, 0, 1, true)};
    // Five characters give the valid range 0 to 4, so 5 is just past the end and -1 just below the
    // start.
    level.demoStepIds = {{{3, 5, 0, -1, 4}}};
    Build(level);
    ASSERT_EQ(controller->DemoSteps().size(), 1u);
    const auto& entries = controller->DemoSteps()[0].boardingPassengers1;
    // Bad indices keep their place as empty entries; dropping them would leave three and shift the
    // later ones.
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0].Get(), Cast(3));
    EXPECT_FALSE(entries[1]);
    EXPECT_EQ(entries[2].Get(), Cast(0));
    EXPECT_FALSE(entries[3]);
    EXPECT_EQ(entries[4].Get(), Cast(4));
}

}  // namespace
}  // namespace Orlek::Tessaly::PlayTest
