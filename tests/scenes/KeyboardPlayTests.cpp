// Keyboard and mouse play in the game scene built from the shipped content: keys end in the
// same taps a finger makes, the focus and hover rings show what they reach, and the boat's hull
// is Go while a seated character takes its own taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "core/event/EventManager.h"
#include "data/GameSettingSO.h"
#include "data/store/GameData.h"
#include "data/store/LevelDataMainSO.h"
#include "engine/Runtime.h"
#include "engine/anim/Animator.h"
#include "engine/input/KeyInput.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/TapTargets.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/scene/FindObject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "play/Boat.h"
#include "play/Passenger.h"
#include "scenes/GameSceneBuilder.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TestDataDir.h"
#include "ui/UIFailPopup.h"
#include "ui/UIKeyboardPlay.h"
#include "ui/UIQuitPopup.h"
#include "ui/UISettings.h"

namespace Orlek::Tessaly {
namespace {

using Engine::Key;

class KeyboardPlayTest : public ::testing::Test {
protected:
    std::unique_ptr<GameData> data;
    std::unique_ptr<Engine::Runtime> runtime;

    void SetUp() override {
        // Keys, not the first-level tutorial.
        data = Testing::LoadShippedGame(Testing::EmptyTestDataDir("keyboard-play-test"),
                                        Testing::Tutorial::Seen);
        runtime = std::make_unique<Engine::Runtime>();
        Testing::LoadGameScene(*runtime, *data, 1);
        Wait(0.5f);
    }
    void TearDown() override {
        Engine::SetHoverPosition(std::nullopt);
        runtime.reset();
        Core::Event::EventManager::ResetForTests();
    }

    void Wait(float seconds) {
        runtime->StepFrames(static_cast<int>(seconds * 60.0f), 1.0f / 60.0f);
    }
    /// Presses a key in the next frame's input phase, as the back end would.
    void Press(Key key, bool shift = false) {
        Engine::KeyInput::Handle({key, shift});
        runtime->StepFrames(1, 1.0f / 60.0f);
    }
    Engine::GameObject* Named(const std::string& name) const {
        return Testing::NamedObject(runtime->scenes().activeScene(), name);
    }
    UIKeyboardPlay& Keyboard() const { return *Engine::FindObjectOfType<UIKeyboardPlay>(); }
    Boat& TheBoat() const { return *Engine::FindObjectOfType<Boat>(); }
    bool Seated(const std::string& name) const {
        for (const auto& p : TheBoat().GetPassengers()) {
            if (p && p->gameObject()->name() == name) {
                return true;
            }
        }
        return false;
    }
    template <class T>
    T& Popup() const {
        return *Engine::FindObjectOfType<T>(true);
    }
};

TEST_F(KeyboardPlayTest, TabGoesOverWhatATapReachesInSceneOrderAndEnterTapsIt) {
    EXPECT_EQ(Keyboard().focused(), nullptr);
    EXPECT_FALSE(Named("FocusRing")->activeSelf()) << "no focus shows before a key";
    Press(Key::Tab);
    EXPECT_EQ(Keyboard().focused(), Named("Boat"));
    Press(Key::Tab);
    ASSERT_EQ(Keyboard().focused(), Named("Farmer"));
    EXPECT_TRUE(Named("FocusRing")->activeSelf());
    Engine::Rect ring;
    Engine::Rect farmer;
    ASSERT_TRUE(Engine::ScreenRectOf(*Named("FocusRing"), ring));
    ASSERT_TRUE(Engine::ScreenRectOf(*Named("Farmer"), farmer));
    EXPECT_TRUE(ring.Contains(farmer.center()));
    EXPECT_GT(ring.width, farmer.width);

    Press(Key::Enter);
    EXPECT_TRUE(Seated("Farmer"));
    Press(Key::Enter);
    EXPECT_FALSE(Seated("Farmer")) << "Enter on a seated character takes it out, as a tap does";
    Press(Key::Tab, true);
    EXPECT_EQ(Keyboard().focused(), Named("Boat"));
    Press(Key::Tab, true);
    ASSERT_NE(Keyboard().focused(), nullptr);
    // Round to the last control on the screen: the rewarded offer parked off the right edge
    // comes later in the scene but no finger reaches it there.
    EXPECT_EQ(Keyboard().focused(), Named("GoButton")) << "Shift+Tab wraps round";
    Engine::GameObject* offer = Named("UISuggestRewardedPopup")->FindChild("ViewAdsButton");
    ASSERT_NE(offer, nullptr);
    Engine::Rect parked;
    ASSERT_TRUE(Engine::ScreenRectOf(*offer, parked));
    ASSERT_GT(parked.center().x, static_cast<float>(Engine::Screen::width()));
    const std::vector<Engine::GameObject*> targets = Engine::TapTargets();
    ASSERT_NE(std::find(targets.begin(), targets.end(), offer), targets.end())
        << "nothing covers the parked offer";
    // Once round: back to the Go button without passing the offer.
    size_t steps = 0;
    do {
        Press(Key::Tab);
        ASSERT_NE(Keyboard().focused(), offer) << "Tab skips the parked offer";
    } while (Keyboard().focused() != Named("GoButton") && ++steps <= targets.size());
    ASSERT_EQ(Keyboard().focused(), Named("GoButton"));
    EXPECT_EQ(steps + 1, targets.size() - 1) << "every other control once";

    // The arrows go to the nearest control that way; nothing lies left of the leftmost.
    Engine::GameObject* from = Keyboard().focused();
    Press(Key::Left);
    Engine::Rect before;
    Engine::Rect after;
    ASSERT_TRUE(Engine::ScreenRectOf(*from, before));
    ASSERT_TRUE(Engine::ScreenRectOf(*Keyboard().focused(), after));
    EXPECT_LT(after.center().x, before.center().x);
}

TEST_F(KeyboardPlayTest, SpaceAndEnterRowZUndoesAFailureAndRResets) {
    Press(Key::Enter);  // no focus, nobody who can row aboard: Go only says so
    EXPECT_EQ(TheBoat().State(), BoatState::Waiting);
    Press(Key::Tab);
    Press(Key::Tab);
    Press(Key::Enter);  // the farmer boards
    ASSERT_TRUE(Seated("Farmer"));
    Press(Key::R);
    EXPECT_FALSE(Seated("Farmer")) << "R resets like the reset button";

    Press(Key::Enter);
    ASSERT_TRUE(Seated("Farmer"));
    Press(Key::Escape);
    EXPECT_EQ(Keyboard().focused(), nullptr) << "Esc puts the focus away first";
    EXPECT_FALSE(Popup<UIQuitPopup>().IsShowing());
    Press(Key::Enter);  // rows: the wolf is left with the goat
    EXPECT_EQ(TheBoat().State(), BoatState::Crossing);
    Wait(3.0f);
    ASSERT_TRUE(Popup<UIFailPopup>().IsShowing());
    Press(Key::Escape);
    EXPECT_TRUE(Popup<UIFailPopup>().IsShowing()) << "the fail popup wants an answer";
    Press(Key::Z);
    Wait(1.0f);
    EXPECT_FALSE(Popup<UIFailPopup>().IsShowing());
    EXPECT_EQ(TheBoat().Location(), ObjectLocation::OriginalBank) << "undone";
}

TEST_F(KeyboardPlayTest, EscClosesTheTopPopupOrAsksWhetherToQuit) {
    auto& quit = Popup<UIQuitPopup>();
    Press(Key::Back);
    ASSERT_TRUE(quit.IsShowing());
    Press(Key::Escape);
    EXPECT_TRUE(quit.IsShowing()) << "a key during the pop-in is ignored like a tap";
    Wait(0.4f);
    Press(Key::Escape);
    EXPECT_FALSE(quit.IsShowing());

    Engine::TapObject(*Named("SettingsButton"));
    Wait(0.4f);
    ASSERT_TRUE(Popup<UISettings>().IsShowing());
    Press(Key::Tab);
    EXPECT_TRUE(Keyboard().focused()->transform()->IsChildOf(*Popup<UISettings>().transform()))
        << "over a popup the focus stays on its buttons, not on " << Keyboard().focused()->name();
    Press(Key::Escape);
    EXPECT_FALSE(Popup<UISettings>().IsShowing());
    EXPECT_FALSE(quit.IsShowing()) << "one Esc, one popup";
    // Opened with a tap, then played with keys: the focus goes on with the first control, and
    // Esc puts it away before it asks.
    EXPECT_EQ(Keyboard().focused(), Named("Boat"));
    Press(Key::Escape);
    EXPECT_FALSE(quit.IsShowing());

    Press(Key::Escape);
    ASSERT_TRUE(quit.IsShowing());
    Wait(0.4f);
    EXPECT_FALSE(runtime->quitRequested());
    Engine::TapObject(*Named("QuitButton"));
    EXPECT_TRUE(runtime->quitRequested());
}

// A popup that closes hands the focus back to the control that opened it, so Tab goes on from
// there; when that control is gone the first one takes it, and a popup opened and closed with
// the mouse alone leaves no focus behind.
TEST_F(KeyboardPlayTest, AClosedPopupGivesTheFocusBackToWhatOpenedIt) {
    Engine::GameObject* settingsButton = Named("SettingsButton");
    ASSERT_NE(settingsButton, nullptr);
    const auto tabTo = [&](Engine::GameObject* target) {
        for (size_t i = 0; i <= Engine::TapTargets().size() && Keyboard().focused() != target;
             ++i) {
            Press(Key::Tab);
        }
        ASSERT_EQ(Keyboard().focused(), target);
    };
    tabTo(settingsButton);
    Press(Key::Tab);
    Engine::GameObject* afterSettings = Keyboard().focused();
    Press(Key::Tab, true);

    struct Case {
        const char* name;
        Key close;  // Esc, or Enter on the popup's focused close button
    };
    for (const Case& c :
         {Case{"Esc", Key::Escape}, Case{"Enter on its close button", Key::Enter}}) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Keyboard().focused(), settingsButton);
        Press(Key::Enter);
        Wait(0.4f);
        ASSERT_TRUE(Popup<UISettings>().IsShowing());
        EXPECT_EQ(Keyboard().focused(), nullptr) << "the covered button has no focus";
        if (c.close == Key::Enter) {
            tabTo(Popup<UISettings>().gameObject()->FindChild("Panel/CloseButton"));
        }
        Press(c.close);
        ASSERT_FALSE(Popup<UISettings>().IsShowing());
        EXPECT_EQ(Keyboard().focused(), settingsButton);
        ASSERT_TRUE(Named("FocusRing")->activeSelf());
        Engine::Rect ring;
        Engine::Rect button;
        ASSERT_TRUE(Engine::ScreenRectOf(*Named("FocusRing"), ring));
        ASSERT_TRUE(Engine::ScreenRectOf(*settingsButton, button));
        EXPECT_TRUE(ring.Contains(button.center()));
    }
    Press(Key::Tab);
    EXPECT_EQ(Keyboard().focused(), afterSettings) << "Tab goes on from the opener";
    Press(Key::Tab, true);

    // The opener hidden while the popup shows: the first control takes the focus.
    Press(Key::Enter);
    Wait(0.4f);
    ASSERT_TRUE(Popup<UISettings>().IsShowing());
    settingsButton->SetActive(false);
    Press(Key::Escape);
    ASSERT_FALSE(Popup<UISettings>().IsShowing());
    EXPECT_EQ(Keyboard().focused(), Named("Boat"));
    settingsButton->SetActive(true);

    // Mouse only: no focus appears.
    Press(Key::Escape);
    ASSERT_EQ(Keyboard().focused(), nullptr);
    Engine::TapObject(*settingsButton);
    Wait(0.4f);
    ASSERT_TRUE(Popup<UISettings>().IsShowing());
    Press(Key::Escape);
    ASSERT_FALSE(Popup<UISettings>().IsShowing());
    EXPECT_EQ(Keyboard().focused(), nullptr);
    EXPECT_FALSE(Named("FocusRing")->activeSelf());
}

// The rings show over every layer a player can meet, the house advert and the review card
// included, and Esc goes to those layers first while they show.
TEST_F(KeyboardPlayTest, TheRingsDrawOverEveryLayerAndEscGoesToTheOverlaysFirst) {
    const Engine::Canvas* focus = Named("FocusCanvas")->GetComponent<Engine::Canvas>();
    ASSERT_NE(focus, nullptr);
    for (const Engine::Canvas* canvas : Engine::FindObjectsOfType<Engine::Canvas>(true)) {
        if (canvas != focus && canvas->transform()->parent() == nullptr) {
            EXPECT_LT(canvas->sortingOrder, focus->sortingOrder) << canvas->gameObject()->name();
        }
    }
    ASSERT_EQ(Keyboard().overlays.size(), 2u);
    EXPECT_EQ(Keyboard().overlays[0].root.Get(), Named("AdOverlay"));
    EXPECT_EQ(Keyboard().overlays[1].root.Get(), Named("ReviewCard"));

    // An overlay up (its close button not yet there): Esc neither closes the popup under it
    // nor asks whether to quit.
    Engine::TapObject(*Named("SettingsButton"));
    Wait(0.4f);
    ASSERT_TRUE(Popup<UISettings>().IsShowing());
    Named("AdOverlay")->SetActive(true);
    Press(Key::Escape);
    EXPECT_TRUE(Popup<UISettings>().IsShowing());
    EXPECT_FALSE(Popup<UIQuitPopup>().IsShowing());
    Named("AdOverlay")->SetActive(false);
    Press(Key::Escape);
    EXPECT_FALSE(Popup<UISettings>().IsShowing());
}

TEST_F(KeyboardPlayTest, TheHullIsGoASeatedCharacterItselfAndHoverShowsWhichIsHit) {
    Engine::TapObject(*Named("Farmer"));
    Wait(0.5f);
    ASSERT_TRUE(Seated("Farmer"));
    Engine::Rect hull;
    Engine::Rect farmer;
    ASSERT_TRUE(Engine::ScreenRectOf(*Named("Boat"), hull));
    ASSERT_TRUE(Engine::ScreenRectOf(*Named("Farmer"), farmer));
    // The middle of the hull, right under the seated farmer.
    const Engine::Vector2 hullUnderFarmer{farmer.center().x, hull.center().y};
    EXPECT_EQ(Engine::TapReceiverAt(hullUnderFarmer), Named("Boat"));
    EXPECT_EQ(Engine::TapReceiverAt(farmer.center()), Named("Farmer"));

    Engine::SetHoverPosition(farmer.center());
    Wait(0.05f);
    Engine::GameObject* ring = Named("HoverRing");
    ASSERT_TRUE(ring->activeSelf());
    Engine::Rect ringRect;
    ASSERT_TRUE(Engine::ScreenRectOf(*ring, ringRect));
    EXPECT_TRUE(ringRect.Contains(farmer.center()));
    EXPECT_FALSE(ringRect.Contains(hullUnderFarmer));
    Engine::SetHoverPosition(std::nullopt);
    Wait(0.05f);
    EXPECT_FALSE(ring->activeSelf());

    Engine::TapObject(*Named("Boat"));
    Wait(0.1f);
    EXPECT_EQ(TheBoat().State(), BoatState::Crossing) << "a tap on the hull is Go";
}

// The hover ring follows what is under a pointer that does not move: a button moving under it,
// a popup opening over it (its dimming, over the whole screen, gets none; its buttons do), and
// the popup closing again.
TEST_F(KeyboardPlayTest, TheHoverRingFollowsWhatChangesUnderAStillPointer) {
    Engine::GameObject* ring = Named("HoverRing");
    Engine::GameObject* go = Named("GoButton");
    const auto roundOf = [&](Engine::GameObject* target) {
        Engine::Rect r;
        Engine::Rect t;
        return ring->activeSelf() && Engine::ScreenRectOf(*ring, r) &&
               Engine::ScreenRectOf(*target, t) && std::abs(r.center().x - t.center().x) < 0.5f &&
               std::abs(r.center().y - t.center().y) < 0.5f &&
               std::abs(r.width - t.width - 20.0f) < 0.5f;
    };
    Engine::Rect rect;
    ASSERT_TRUE(Engine::ScreenRectOf(*go, rect));
    const Engine::Vector2 pointer = rect.center();
    Engine::SetHoverPosition(pointer);
    Wait(0.05f);
    EXPECT_TRUE(roundOf(go));

    // Go slides out from under the pointer and back a little way.
    auto* place = go->GetComponent<Engine::RectTransform>();
    const Engine::Vector2 at = place->anchoredPosition();
    place->SetAnchoredPosition(at + Engine::Vector2{-rect.width - 40.0f, 0.0f});
    Wait(0.05f);
    ASSERT_NE(Engine::TapReceiverAt(pointer), go);
    EXPECT_FALSE(roundOf(go)) << "the ring leaves the button";
    place->SetAnchoredPosition(at + Engine::Vector2{30.0f, -20.0f});
    Wait(0.05f);
    EXPECT_TRUE(roundOf(go)) << "and finds it again under the pointer";

    Press(Key::Back);
    Wait(0.4f);
    ASSERT_TRUE(Popup<UIQuitPopup>().IsShowing());
    // Over the popup a click there hits its dimming, which closes it: spread over the whole
    // screen, it has no edge a ring could show round. The popup's buttons are ringed.
    Engine::GameObject* over = Engine::TapReceiverAt(pointer);
    ASSERT_NE(over, nullptr);
    ASSERT_NE(over, go);
    Engine::Rect dim;
    ASSERT_TRUE(Engine::ScreenRectOf(*over, dim));
    ASSERT_TRUE(dim.x <= 0.0f && dim.y <= 0.0f && dim.max().x >= 1080.0f && dim.max().y >= 1920.0f)
        << over->name();
    EXPECT_FALSE(ring->activeSelf()) << "no ring round " << over->name();
    Engine::GameObject* stay = Named("StayButton");
    Engine::Rect stayRect;
    ASSERT_TRUE(Engine::ScreenRectOf(*stay, stayRect));
    Engine::SetHoverPosition(stayRect.center());
    Wait(0.05f);
    EXPECT_TRUE(roundOf(stay)) << "round what a click hits over the popup";
    Engine::SetHoverPosition(pointer);

    Press(Key::Escape);
    Wait(0.4f);
    ASSERT_FALSE(Popup<UIQuitPopup>().IsShowing());
    EXPECT_TRUE(roundOf(go)) << "back round the button once the popup has gone";
}

TEST_F(KeyboardPlayTest, AfterAWinTheGoButtonStopsPulsing) {
    const Engine::Animator* go = Named("GoButton")->GetComponent<Engine::Animator>();
    ASSERT_NE(go, nullptr);
    // Level 1's seven crossings; the farmer stays seated after each landing.
    const std::vector<std::vector<std::string>> crossings = {
        {"Goat", "Farmer"}, {}, {"Wolf"}, {"Goat"}, {"Cabbage"}, {}, {"Goat"}};
    for (const auto& boarding : crossings) {
        for (const std::string& name : boarding) {
            Engine::TapObject(*Named(name));
            Wait(0.1f);
        }
        EXPECT_EQ(go->CurrentState(), "Zoom") << "Go pulses with a rower aboard";
        Press(Key::Space);
        Wait(3.0f);
    }
    ASSERT_EQ(Named("MoveValue")->GetComponentInChildren<Engine::Text>()->text(), "7");
    EXPECT_TRUE(Seated("Farmer"));
    EXPECT_EQ(go->CurrentState(), "Idle") << "nothing is left to row";
}

}  // namespace
}  // namespace Orlek::Tessaly
