// The level controller on the farmer, wolf, goat and cabbage: taps, crossings, rules, outcomes.
#include "engine/scene/FindObject.h"
#include "tests/support/PlayFixture.h"

namespace Orlek::Tessaly::PlayTest {
namespace {

// Plays levels as a player would: taps seat characters, Go starts a crossing, frames run until it
// ends, and then the state, lists, move count, popups and saved data are checked. Cross() covers
// one such round; with an empty list it sends the boat off with whoever is already seated. Most
// tests use level 1, built in SetUp, while the later ones build their own level to change its
// rules or cast. The last test plays a whole game twice from one seed and compares the traces,
// clearing the global event listeners around each run.
class ControllerTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        Build(ShippedLevel("level_01.json"));
    }

    // The classic solution as the player taps it: the farmer never has to be tapped out.
    void PlaySolution() {
        // Only the first crossing taps the farmer. He stays seated after each landing, so another
        // tap would put him ashore and leave the boat without a rower. Seven crossings are also
        // the level's optimal count.
        Cross({kFarmer, kGoat});
        Cross({});
        Cross({kWolf});
        Cross({kGoat});
        Cross({kCabbage});
        Cross({});
        Cross({kGoat});
    }
};

TEST_F(ControllerTest, TapsMoveCharactersBetweenTheBoatsBankAndTheSeats) {
    EXPECT_TRUE(Holds(controller->OriginalList(), {kFarmer, kWolf, kGoat, kCabbage}));
    Tap(kFarmer);
    Tap(kWolf);
    EXPECT_EQ(Seats(), (std::vector<int>{kFarmer, kWolf}));
    EXPECT_TRUE(Holds(controller->OriginalList(), {kGoat, kCabbage}));

    // A full boat refuses the goat with a notice; the goat stays on its bank.
    Tap(kGoat);
    EXPECT_EQ(hud->notices, std::vector<std::string>{"No more slot in the boat!"});
    EXPECT_EQ(Cast(kGoat)->Location(), ObjectLocation::OriginalBank);

    // Tapping a seated character puts it back on the boat's bank.
    Tap(kFarmer);
    // The seat is left empty rather than closed up, so the wolf keeps seat 1.
    EXPECT_EQ(Seats(), (std::vector<int>{-1, kWolf}));
    EXPECT_EQ(Cast(kFarmer)->Location(), ObjectLocation::OriginalBank);
    EXPECT_TRUE(Holds(controller->OriginalList(), {kFarmer, kGoat, kCabbage}));
}

TEST_F(ControllerTest, GoWithoutARowerShowsTheNoticeAndStays) {
    Tap(kCabbage);
    Go();
    EXPECT_EQ(hud->notices, std::vector<std::string>{"We need boatman to row the boat!"});
    EXPECT_EQ(controller->State(), PlayingState::Selecting);
    EXPECT_EQ(Seats(), (std::vector<int>{kCabbage, -1}));
    // 40 frames are 5 s, more than a crossing takes, so a boat that had started anyway would be
    // across by now.
    Step(40);
    EXPECT_EQ(boat->Location(), ObjectLocation::OriginalBank);
    EXPECT_EQ(controller->MoveNum(), 0);
}

TEST_F(ControllerTest, TappingACharacterOnTheFarBankDoesNothing) {
    Cross({kFarmer, kGoat});
    Cross({});  // farmer rows back; the goat waits on the far bank
    ASSERT_EQ(Cast(kGoat)->Location(), ObjectLocation::DestinationBank);
    Tap(kGoat);
    EXPECT_EQ(Cast(kGoat)->Location(), ObjectLocation::DestinationBank);
    EXPECT_EQ(Seats(), (std::vector<int>{kFarmer, -1}));
    // A full boat answers a tap with a notice, but a tap on the wrong bank is ignored without one.
    EXPECT_TRUE(hud->notices.empty());
}

TEST_F(ControllerTest, FirstCrossingWithTheWolfFailsInMidRiverAndUndoRestoresEverything) {
    Tap(kFarmer);
    Tap(kWolf);
    const Vector3 start = boat->transform()->position();
    Cross({});

    EXPECT_EQ(controller->State(), PlayingState::Finishing);
    EXPECT_EQ(controller->Result(), GameResult::Lose);
    EXPECT_EQ(boat->State(), BoatState::Finishing);
    EXPECT_EQ(controller->FailDescription(), "Goat will eat the cabbage.");
    EXPECT_EQ(controller->GetFailLocation(), FailLocation::OriginalBank);
    ASSERT_EQ(controller->FailPassengers().size(), 2u);
    EXPECT_EQ(controller->FailPassengers()[0].Get(), Cast(kGoat));
    EXPECT_EQ(controller->FailPassengers()[1].Get(), Cast(kCabbage));
    EXPECT_TRUE(failPopup->IsShowing());
    EXPECT_EQ(failPopup->location, FailLocation::OriginalBank);
    EXPECT_EQ(failPopup->description, "Goat will eat the cabbage.");
    EXPECT_FALSE(hud->shown);
    EXPECT_FALSE(hud->buttonsEnabled);
    EXPECT_EQ(controller->FailPopupShowed(), 1);
    // The move count goes up only after a crossing that breaks no rule, so a fail in mid-river
    // leaves it alone.
    EXPECT_EQ(controller->MoveNum(), 0);
    // The highlighted pair is drawn above the popup, in the order they were highlighted.
    const auto& order = stage->transform()->children();
    // Keeps the size() - 2 index below from wrapping round on a short list.
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(order[order.size() - 2], Cast(kGoat)->transform());
    EXPECT_EQ(order.back(), Cast(kCabbage)->transform());

    // The boat stays where it stopped.
    const Vector3 stopped = boat->transform()->position();
    EXPECT_GT(stopped.y, start.y);
    EXPECT_LT(stopped.y, kDestinationY);
    // 5 s is longer than the rest of the crossing, so a boat that was only paused would have moved
    // on.
    Step(40);
    EXPECT_EQ(boat->transform()->position(), stopped);

    Undo();
    EXPECT_EQ(controller->State(), PlayingState::Selecting);
    EXPECT_EQ(boat->State(), BoatState::Waiting);
    EXPECT_EQ(boat->Location(), ObjectLocation::OriginalBank);
    EXPECT_EQ(boat->transform()->position(), start);
    EXPECT_EQ(boat->transform()->localScale(), Vector3::One());
    EXPECT_EQ(Seats(), (std::vector<int>{kFarmer, kWolf}));
    EXPECT_EQ(Cast(kWolf)->transform()->position(), boat->slotTransforms[1]->position());
    EXPECT_TRUE(Holds(controller->OriginalList(), {kGoat, kCabbage}));
    EXPECT_TRUE(controller->FailPassengers().empty());
    EXPECT_FALSE(failPopup->IsShowing());
    EXPECT_TRUE(hud->shown);
    EXPECT_TRUE(hud->buttonsEnabled);
    EXPECT_EQ(controller->MoveNum(), 0);
    // order refers to the stage's current children, so this sees the effect of the undo: the popup
    // is on top again and the highlighted pair is back below it.
    EXPECT_EQ(order.back(), failPopup->transform());

    // The undone game plays on: the farmer takes the wolf back out and the goat across.
    Tap(kWolf);
    // The farmer is still aboard from before the undo, so only the goat needs a tap. It takes the
    // seat the wolf has just left.
    Cross({kGoat});
    EXPECT_EQ(controller->State(), PlayingState::Selecting);
    EXPECT_EQ(controller->MoveNum(), 1);
}

TEST_F(ControllerTest, LandingLetsEveryoneButTheFarmerOut) {
    std::vector<int> published;
    struct MoveListener : Engine::Component {
        std::vector<int>* out = nullptr;
        void OnMove(int move) { out->push_back(move); }
    };
    auto* listener = stage->AddComponent<MoveListener>();
    listener->out = &published;
    // The level was built in SetUp, before this listener existed, so the list holds only what the
    // crossing publishes.
    Core::Event::EventManager::GetEventObject<UpdateMoveNumEvent>()->AddListener(
        listener, &MoveListener::OnMove);

    Cross({kFarmer, kGoat});
    EXPECT_EQ(controller->State(), PlayingState::Selecting);
    EXPECT_EQ(boat->Location(), ObjectLocation::DestinationBank);
    EXPECT_EQ(Seats(), (std::vector<int>{kFarmer, -1}));
    EXPECT_EQ(Cast(kFarmer)->Location(), ObjectLocation::OnBoat);
    EXPECT_EQ(Cast(kGoat)->Location(), ObjectLocation::DestinationBank);
    EXPECT_TRUE(Holds(controller->DestinationList(), {kGoat}));
    EXPECT_EQ(controller->MoveNum(), 1);
    EXPECT_EQ(published, std::vector<int>{1});
    // The goat stands at its drawn spot at the far bank's scale once its tween has run.
    Step(8);
    EXPECT_EQ(Cast(kGoat)->transform()->position(), Cast(kGoat)->randomDestPos);
    EXPECT_EQ(boat->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));
}

TEST_F(ControllerTest, AWinSavesTheLevelAsDoneWithThisAttemptsMoves) {
    PlaySolution();
    EXPECT_EQ(controller->State(), PlayingState::Finishing);
    EXPECT_EQ(controller->Result(), GameResult::Win);
    EXPECT_EQ(controller->MoveNum(), 7);
    EXPECT_EQ(store->ReadText("LevelData_1"),
              R"({"id":1,"moveNum":7,"status":2,"boughtHint":false,"boughtDemo":false})");
    // The level after the farmer's crossing in the list (id 3: ids keep the levels they shipped
    // with, the list orders them).
    const int next = levels->FindLevelData(1)->LevelMaster().NextLevelId();
    ASSERT_EQ(next, 3);
    EXPECT_EQ(levels->FindLevelData(next)->GetLevelStatus(), LevelStatus::Undone);
    for (size_t i = 0; i < cast.size(); ++i) {
        // Stops the test on a missing animation, which the next line would otherwise dereference.
        ASSERT_NE(Cast(i)->characterAnimation->GetCurrent(0), nullptr);
        EXPECT_EQ(Cast(i)->characterAnimation->GetCurrent(0)->animation, "victory") << i;
    }

    // The success popup waits for winTime (1 s = 8 frames).
    Step(7);
    EXPECT_EQ(successPopup->shows, 0);
    Step(1);
    EXPECT_EQ(successPopup->shows, 1);
    EXPECT_EQ(successPopup->nextLevelId, next);
    EXPECT_EQ(successPopup->moves, 7);
    EXPECT_EQ(successPopup->optimal, 7);
    // Winning level 1 asks for no review; the test of level 2 further down expects one.
    EXPECT_EQ(gameManager->reviews, 0);
}

TEST_F(ControllerTest, ReplayingAndWinningAgainReplacesTheStoredMoves) {
    PlaySolution();
    // Fetched once while the win effect plays, so the same two systems can be checked again after
    // the reset.
    const auto particles = Engine::FindObjectsOfType<Engine::ParticleSystem>();
    ASSERT_EQ(particles.size(), 2u);
    EXPECT_TRUE(particles[0]->IsPlaying() && particles[1]->IsPlaying());
    Step(8);
    ASSERT_TRUE(successPopup->IsShowing());

    Reset(ResetCallLocation::Other);  // the popup's replay
    EXPECT_FALSE(successPopup->IsShowing());
    EXPECT_FALSE(particles[0]->IsPlaying() || particles[1]->IsPlaying());
    EXPECT_EQ(controller->State(), PlayingState::Selecting);
    EXPECT_EQ(controller->MoveNum(), 0);
    EXPECT_EQ(boat->Location(), ObjectLocation::OriginalBank);
    EXPECT_TRUE(Holds(controller->OriginalList(), {kFarmer, kWolf, kGoat, kCabbage}));

    // The long way round: the farmer rows alone twice more while wolf and cabbage wait.
    Cross({kFarmer, kGoat});
    Cross({});
    Cross({});
    Cross({});
    Cross({kWolf});
    Cross({kGoat});
    Cross({kCabbage});
    Cross({});
    Cross({kGoat});
    EXPECT_EQ(controller->Result(), GameResult::Win);
    // The stored count is that of the latest win, not the best: 9 replaces the earlier 7.
    EXPECT_EQ(levels->CurrLevelMaster().PersistentData().moveNum, 9);
    EXPECT_EQ(store->ReadText("LevelData_1"),
              R"({"id":1,"moveNum":9,"status":2,"boughtHint":false,"boughtDemo":false})");
}

TEST_F(ControllerTest, AResetDuringTheWinDelayCancelsTheSuccessPopup) {
    PlaySolution();
    // Half a second, so the reset falls inside the 1 s delay. The 20 frames after it run well past
    // the time when the popup would have come.
    Step(4);
    Reset();
    Step(20);
    EXPECT_EQ(successPopup->shows, 0);
    EXPECT_EQ(controller->State(), PlayingState::Selecting);
}

TEST_F(ControllerTest, ResetIsIgnoredWhileTheBoatCrosses) {
    Tap(kFarmer);
    Tap(kGoat);
    Go();
    Step(4);
    ASSERT_EQ(controller->State(), PlayingState::Crossing);
    // The refused reset is not kept for later either: the crossing ends normally, counts as a move
    // and lets the goat out.
    Reset();
    EXPECT_EQ(controller->State(), PlayingState::Crossing);
    StepUntil([this] { return controller->State() != PlayingState::Crossing; });
    EXPECT_EQ(controller->MoveNum(), 1);
    EXPECT_EQ(Cast(kGoat)->Location(), ObjectLocation::DestinationBank);

    // In the selecting state a reset brings everything back.
    Reset();
    EXPECT_EQ(controller->State(), PlayingState::Selecting);
    EXPECT_EQ(controller->MoveNum(), 0);
    EXPECT_EQ(boat->Location(), ObjectLocation::OriginalBank);
    EXPECT_EQ(Seats(), (std::vector<int>{-1, -1}));
    EXPECT_TRUE(Holds(controller->OriginalList(), {kFarmer, kWolf, kGoat, kCabbage}));
    EXPECT_TRUE(controller->DestinationList().empty());
}

TEST_F(ControllerTest, ResetFromTheFailPopupClearsTheHighlightedCharacters) {
    Cross({kFarmer, kWolf});
    ASSERT_EQ(controller->Result(), GameResult::Lose);
    ASSERT_FALSE(controller->FailPassengers().empty());
    Reset(ResetCallLocation::FromFailPopup);
    EXPECT_TRUE(controller->FailPassengers().empty());
    EXPECT_FALSE(failPopup->IsShowing());
    EXPECT_TRUE(hud->shown);
    EXPECT_TRUE(hud->buttonsEnabled);
    EXPECT_EQ(controller->State(), PlayingState::Selecting);
    EXPECT_EQ(boat->Location(), ObjectLocation::OriginalBank);
    EXPECT_EQ(boat->State(), BoatState::Waiting);
    // Unlike an undo, which keeps the riders in their seats, a reset empties the boat.
    EXPECT_EQ(Seats(), (std::vector<int>{-1, -1}));
    EXPECT_EQ(controller->FailPopupShowed(), 1);  // counts for the whole stay on the level
    EXPECT_EQ(stage->transform()->children().back(), failPopup->transform());
}

TEST_F(ControllerTest, HelpButtonsAnswerOnlyWhileSelecting) {
    auto tips = [] { Core::Event::EventManager::GetEventObject<OnTipsClickedEvent>()->Invoke(); };
    auto rules = [] { Core::Event::EventManager::GetEventObject<OnRulesClickedEvent>()->Invoke(); };
    auto skip = [] {
        Core::Event::EventManager::GetEventObject<SkipButtonClickedEvent>()->Invoke();
    };

    Tap(kFarmer);
    Tap(kGoat);
    Go();
    // No frame has run since Go, so the buttons must already be dead when the crossing starts.
    tips();
    rules();
    skip();
    EXPECT_EQ(tipsPopup->shows, 0);
    EXPECT_FALSE(rulesPopup->IsShowing());
    EXPECT_FALSE(skipPopup->IsShowing());
    StepUntil([this] { return controller->State() == PlayingState::Selecting; });

    // The hint costs one of the three keys, once.
    tips();
    EXPECT_EQ(tipsPopup->shows, 1);
    EXPECT_TRUE(levels->CurrLevelMaster().HasBoughtHint());
    // One of three keys is spent. The second tips() call must find the hint already bought and
    // leave the count at 2.
    EXPECT_EQ(userData->GetKeyValue(), 2);
    tips();  // already showing: refreshed, not bought again
    EXPECT_EQ(tipsPopup->shows, 1);
    EXPECT_EQ(userData->GetKeyValue(), 2);

    rules();
    EXPECT_TRUE(rulesPopup->IsShowing());
    EXPECT_TRUE(rulesPopup->IsInitiated());
    EXPECT_EQ(rulesPopup->RulesText(), Level().RulesText());
    // The rules popup opened just before does not keep the skip popup from showing.
    skip();
    EXPECT_TRUE(skipPopup->IsShowing());
}

}  // namespace
}  // namespace Orlek::Tessaly::PlayTest

namespace Orlek::Tessaly::PlayTest {
namespace {

TEST_F(PlayFixture, OnlyTheKindFarmerStaysSeatedAfterLanding) {
    LevelMaster1Fields level = WolfGoatCabbage();
    // Without constraints no pairing can lose the level, so the landing alone decides who stays
    // aboard. The second farmer type has to get out like any other passenger.
    level.constraints.clear();
    level.charactersConfig = {Character(ObjectType::Farmer, true), Character(ObjectType::Farmer_1),
                              Character(ObjectType::Wolf)};
    Build(level);
    Cross({0, 1});
    EXPECT_EQ(Seats(), (std::vector<int>{0, -1}));
    EXPECT_EQ(Cast(1)->Location(), ObjectLocation::DestinationBank);
}

TEST_F(PlayFixture, DuringTheTutorialTapsAdvanceItAndTheSpotsComeInOrder) {
    // Has to be set before Build for the level to come up with its tutorial.
    withTutorial = true;
    Build(ShippedLevel("level_01.json"));
    // Spots are handed out from the last anchor: the first character gets spot 3.
    for (size_t i = 0; i < cast.size(); ++i) {
        // The four characters take anchors 3, 2, 1 and 0. A cast larger than four would make the
        // unsigned index wrap round.
        EXPECT_EQ(Cast(i)->randomOrigPos, ranOriginal->listTrans[3 - i]->position()) << i;
    }
    Tap(0);
    EXPECT_EQ(tutorialPopup->nexts, std::vector<float>{1.0f});
    Tap(2);
    Go();
    // Two taps and one Go have each advanced the tutorial once, and the boat still sets off as
    // usual.
    EXPECT_EQ(tutorialPopup->nexts, (std::vector<float>{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(controller->State(), PlayingState::Crossing);
}

TEST_F(PlayFixture, WinningLevelTwoAsksForAReviewWhenTheSuccessPopupAppears) {
    Build(NextLevel());  // id 2: a lone farmer rows across
    Cross({0});
    ASSERT_EQ(controller->Result(), GameResult::Win);
    Step(7);
    EXPECT_EQ(gameManager->reviews, 0);
    Step(1);
    EXPECT_EQ(successPopup->shows, 1);
    EXPECT_EQ(successPopup->nextLevelId, 0);
    EXPECT_EQ(gameManager->reviews, 1);
}

TEST_F(PlayFixture, ABrokenRuleOnLandingCountsNoMoveAndUndoReturnsToTheBankLeft) {
    LevelMaster1Fields level = WolfGoatCabbage();
    // With only the arrival check on, the rule is tested at the landing instead of in mid-river.
    // The wolf joining the goat, a normal step in the level's solution, then loses the game.
    level.departureCheck = false;
    level.arrivalCheck = true;
    Build(level);

    Cross({kFarmer, kGoat});
    Cross({});
    ASSERT_EQ(controller->MoveNum(), 2);
    Cross({kWolf});  // the wolf lands next to the goat

    EXPECT_EQ(controller->Result(), GameResult::Lose);
    EXPECT_EQ(controller->GetFailLocation(), FailLocation::DestinationBank);
    EXPECT_EQ(controller->FailDescription(), "Wolf will eat the goat.");
    ASSERT_EQ(controller->FailPassengers().size(), 2u);
    EXPECT_EQ(controller->FailPassengers()[0].Get(), Cast(kWolf));
    EXPECT_EQ(controller->FailPassengers()[1].Get(), Cast(kGoat));
    EXPECT_EQ(controller->MoveNum(), 2);
    // The boat has landed by the time this fail is found, so the undo must also return it to the
    // bank it left. It takes back that one crossing only: the goat brought over earlier stays on
    // the far bank and the count stays at 2.
    EXPECT_EQ(boat->Location(), ObjectLocation::DestinationBank);

    Undo();
    EXPECT_EQ(controller->State(), PlayingState::Selecting);
    EXPECT_EQ(boat->Location(), ObjectLocation::OriginalBank);
    EXPECT_EQ(boat->transform()->position(), Vector3(0.0f, kOriginalY));
    EXPECT_EQ(Seats(), (std::vector<int>{kFarmer, kWolf}));
    EXPECT_EQ(controller->MoveNum(), 2);
    EXPECT_TRUE(Holds(controller->DestinationList(), {kGoat}));
}

}  // namespace
}  // namespace Orlek::Tessaly::PlayTest

namespace Orlek::Tessaly::PlayTest {
namespace {

// Plays level 1's solution in a fresh scene and records where everything stood after each
// crossing.
std::vector<Vector3> PlayedTrace(uint32_t seed) {
    // The event manager is global, so listeners left from an earlier scene would also react to
    // this one's events.
    Core::Event::EventManager::ResetForTests();
    PlayScene scene;
    // Seeded before Build, so that random draws made while building the level repeat as well.
    Engine::Random::Seed(seed);
    scene.Build(ShippedLevel("level_01.json"));
    std::vector<Vector3> trace;
    // Cast indices for the same seven crossings as PlaySolution: 0 farmer, 1 wolf, 2 goat, 3
    // cabbage.
    const std::vector<std::vector<size_t>> taps = {{0, 2}, {}, {1}, {2}, {3}, {}, {2}};
    for (const auto& riders : taps) {
        for (size_t i : riders) {
            scene.Tap(i);
        }
        scene.Go();
        // The limit of 200 frames ends the wait if a crossing never finishes; the move count or
        // result at the end of the trace then gives it away.
        for (int frame = 0; frame < 200 && scene.controller->State() == PlayingState::Crossing;
             ++frame) {
            scene.runtime.Step(kDt);
        }
        scene.runtime.StepFrames(4, kDt);
        // Each crossing adds 9 vectors, one for the boat and two for each of the four characters.
        // Seven crossings and the closing entry make 64.
        trace.push_back(scene.boat->transform()->position());
        for (const auto& p : scene.cast) {
            trace.push_back(p->transform()->position());
            trace.push_back(p->transform()->localScale());
        }
    }
    // Packs the move count and the result into a vector, so they are compared together with the
    // positions.
    trace.push_back(Vector3{static_cast<float>(scene.controller->MoveNum()),
                            static_cast<float>(scene.controller->Result())});
    Core::Event::EventManager::ResetForTests();
    return trace;
}

TEST(PlayReplay, TheSameTapsWithTheSameSeedGiveTheSameGame) {
    const auto first = PlayedTrace(11);
    // Makes sure the game was really won in 7 moves; two runs that went wrong in the same way
    // would otherwise count as equal.
    EXPECT_EQ(first.back(), Vector3(7.0f, static_cast<float>(GameResult::Win)));
    EXPECT_EQ(PlayedTrace(11), first);
}

}  // namespace
}  // namespace Orlek::Tessaly::PlayTest
