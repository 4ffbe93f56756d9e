// Keyboard and mouse play outside the game scene: the start scenes of both variants and the
// legacy level scenes have the focus and hover rings and the quit question of the game scene,
// each scene its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/event/EventManager.h"
#include "data/store/GameData.h"
#include "engine/Runtime.h"
#include "engine/input/KeyInput.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/TapTargets.h"
#include "engine/platform/Application.h"
#include "engine/scene/FindObject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "flow/StartScene.h"
#include "legacy/BoatOld.h"
#include "legacy/PassengerOld.h"
#include "legacy/StartSceneOld.h"
#include "scenes/GameSceneBuilder.h"
#include "scenes/LegacyScenes.h"
#include "scenes/StartSceneBuilder.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TestDataDir.h"
#include "ui/UIKeyboardPlay.h"
#include "ui/UIQuitPopup.h"

namespace Orlek::Tessaly {
namespace {

using Engine::Key;

// Steps real scenes frame by frame with simulated keys, taps and hover positions, then checks the
// focus, the popups, the boat and the active scene. The fixture loads the game data before each
// test, and Open gives a scene a new Runtime. A key goes through Press, which also runs one frame;
// after a hover change, Wait runs the frames that move the ring. Object pointers belong to the
// runtime they were found in, so they must be fetched again after another Open.
constexpr float kDt = 1.0f / 60.0f;

class KeyboardScreensTest : public ::testing::Test {
protected:
    // Declared before the runtime, whose scenes are registered with it: members are destroyed in
    // reverse order, so the runtime goes first.
    std::unique_ptr<GameData> data;
    std::unique_ptr<Engine::Runtime> runtime;

    void SetUp() override {
        data = Testing::LoadShippedGame(Testing::EmptyTestDataDir("keyboard-screens-test"));
    }
    void TearDown() override {
        // The hover position is set without naming a runtime, so it is cleared separately. The
        // runtime then goes before the event manager is reset, so that its scene objects are gone
        // by that time.
        Engine::SetHoverPosition(std::nullopt);
        runtime.reset();
        Core::Event::EventManager::ResetForTests();
    }

    void Open(const std::string& scene) {
        // Destroyed before the new one is made, so that two are never alive at once; lookups such
        // as FindObjectOfType take no runtime to tell them apart.
        runtime.reset();
        runtime = std::make_unique<Engine::Runtime>();
        RegisterStartScene(runtime->scenes(), *data);
        RegisterGameScene(runtime->scenes(), *data);
        RegisterLegacyScenes(runtime->scenes(), *data);
        ASSERT_TRUE(runtime->scenes().LoadScene(scene));
        runtime->StepFrames(3, kDt);
    }
    // The cast drops a part frame: 0.5 s is about 30 frames and 0.05 s about 3, one fewer if the
    // division rounds to just below a whole number.
    void Wait(float seconds) { runtime->StepFrames(static_cast<int>(seconds / kDt), kDt); }
    void Press(Key key, bool shift = false) {
        Engine::KeyInput::Handle({key, shift});
        runtime->StepFrames(1, kDt);
    }
    Engine::GameObject* Named(const std::string& name) const {
        return Testing::NamedObject(runtime->scenes().activeScene(), name);
    }
    UIKeyboardPlay* Keyboard() const { return Engine::FindObjectOfType<UIKeyboardPlay>(); }
};

TEST_F(KeyboardScreensTest, EveryScreenAsksBeforeQuittingAndPutsTheFocusOnTheQuestion) {
    for (const char* scene : {kStartScene, kLegacyStartScene, "Level_01", "Level_07"}) {
        SCOPED_TRACE(scene);
        Open(scene);
        ASSERT_EQ(Engine::FindObjectsOfType<UIKeyboardPlay>().size(), 1u);
        ASSERT_NE(Named("FocusRing"), nullptr);
        ASSERT_NE(Named("HoverRing"), nullptr);
        auto* quit = Engine::FindObjectOfType<UIQuitPopup>(true);
        ASSERT_NE(quit, nullptr);
        Press(Key::Escape);
        ASSERT_TRUE(quit->IsShowing());
        Wait(0.5f);
        Press(Key::Tab);
        Engine::GameObject* focused = Keyboard()->focused();
        ASSERT_NE(focused, nullptr);
        EXPECT_TRUE(focused->transform()->IsChildOf(*quit->transform())) << focused->name();
        EXPECT_TRUE(Named("FocusRing")->activeSelf());
        // Escape on the open question counts as staying: it closes the popup and requests no quit.
        Press(Key::Escape);
        EXPECT_FALSE(quit->IsShowing());
        EXPECT_FALSE(runtime->quitRequested());
    }
}

// The quit question asked while the start screen loads stays until it is answered: the next
// scene waits for it, even when it was asked in the last frame before the switch, and opens
// once the player stays.
TEST_F(KeyboardScreensTest, TheNextSceneWaitsForTheQuitQuestionAskedWhileLoading) {
    struct Case {
        const char* start;
        float minLoading;
        std::function<float()> timer;
    };
    const Case cases[] = {
        {kStartScene, StartScene::MIN_LOADING_TIME,
         [] { return Engine::FindObjectOfType<StartScene>()->LoadingTimer(); }},
        {kLegacyStartScene, StartSceneOld::MIN_LOADING_TIME,
         [] { return Engine::FindObjectOfType<StartSceneOld>()->LoadingTimer(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        Open(c.start);
        // Up to the last frame before the switch.
        while (c.timer() + 1.5f * kDt < c.minLoading) {
            // Runs while more than one and a half frames of loading remain. If the timer gains kDt
            // a frame, between a half and one and a half are left afterwards, so the single frame
            // inside Press falls right at the switch.
            runtime->StepFrames(1, kDt);
        }
        Press(Key::Escape);
        auto* quit = Engine::FindObjectOfType<UIQuitPopup>(true);
        ASSERT_TRUE(quit->IsShowing());
        // At most one and a half frames of loading were left, so after 3 s a start scene that is
        // still active is being held by the question.
        Wait(3.0f);
        ASSERT_EQ(runtime->scenes().activeScene().name(), c.start) << "held for the answer";
        EXPECT_TRUE(quit->IsShowing());
        Press(Key::Tab);
        ASSERT_NE(Keyboard()->focused(), nullptr);
        EXPECT_TRUE(Keyboard()->focused()->transform()->IsChildOf(*quit->transform()));
        Engine::TapObject(*Named("StayButton"));
        Wait(0.5f);
        EXPECT_NE(runtime->scenes().activeScene().name(), c.start) << "stayed: the game goes on";
        EXPECT_FALSE(runtime->quitRequested());
    }
    // Quit answered on the start screen quits.
    Open(kStartScene);
    Press(Key::Escape);
    Wait(4.0f);
    ASSERT_EQ(runtime->scenes().activeScene().name(), kStartScene);
    // The request is checked straight after the tap, with no frame stepped in between.
    Engine::TapObject(*Named("QuitButton"));
    EXPECT_TRUE(runtime->quitRequested());
}

TEST_F(KeyboardScreensTest, ALegacyLevelPlaysWithKeysAndHoverShowsWhatAClickHits) {
    Open("Level_01");
    Engine::GameObject* goat = Named("Goat");
    ASSERT_NE(goat, nullptr);
    Engine::Rect rect;
    ASSERT_TRUE(Engine::ScreenRectOf(*goat, rect));
    Engine::SetHoverPosition(rect.center());
    Wait(0.05f);
    Engine::GameObject* hover = Named("HoverRing");
    ASSERT_TRUE(hover->activeSelf());
    Engine::Rect ring;
    ASSERT_TRUE(Engine::ScreenRectOf(*hover, ring));
    EXPECT_TRUE(ring.Contains(rect.center()));
    // A ring smaller than the goat could also contain its centre, so the width is compared too.
    EXPECT_GT(ring.width, rect.width);
    Engine::SetHoverPosition(std::nullopt);
    Wait(0.05f);
    EXPECT_FALSE(hover->activeSelf());

    // Tab starts on the farmer (the legacy boat takes no taps); Enter seats him, Tab Tab
    // goes on to the goat, and Space rows, as the HUD's Go.
    Press(Key::Tab);
    ASSERT_EQ(Keyboard()->focused(), Named("Farmer"));
    Press(Key::Enter);
    auto* boat = Engine::FindObjectOfType<BoatOld>();
    ASSERT_NE(boat, nullptr);
    // The list has one entry for each of the two seats, filled or not: its size is 2 with only the
    // farmer aboard, which is why an entry is tested before it is used.
    ASSERT_EQ(boat->GetPassengers().size(), 2u);
    EXPECT_TRUE(boat->GetPassengers()[0] &&
                boat->GetPassengers()[0]->gameObject() == Named("Farmer"));
    Press(Key::Tab);
    Press(Key::Tab);
    ASSERT_EQ(Keyboard()->focused(), goat);
    Press(Key::Enter);
    EXPECT_TRUE(boat->GetPassengers()[1] && boat->GetPassengers()[1]->gameObject() == goat);
    Press(Key::Escape);
    EXPECT_EQ(Keyboard()->focused(), nullptr);
    Press(Key::Space);
    EXPECT_EQ(boat->State(), BoatState::Crossing);
    // About 240 frames, more than the 3 s that this level's crossing takes (3.6 units at 1.2 a
    // second).
    Wait(4.0f);
    EXPECT_EQ(boat->Location(), ObjectLocation::DestinationBank);
    Press(Key::R);
    EXPECT_EQ(boat->Location(), ObjectLocation::OriginalBank) << "R resets";
}

}  // namespace
}  // namespace Orlek::Tessaly
