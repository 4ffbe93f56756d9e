// The HUD: events to widgets, buttons to events, the key-change notice, panels and buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/PlayEvents.h"
#include "tests/support/UITestScene.h"
#include "ui/UIGuideNotice.h"
#include "ui/UIHUD.h"

namespace Orlek::Tessaly::UITest {
namespace {

using Core::Event::EventManager;

// Tests the HUD from both sides: events raised by the test must change its widgets, and its click
// handlers must raise events. SetUp builds a canvas with the widgets wired into UIHUD by hand and
// runs the first two frames, so each test starts with a live, listening HUD. Key changes and
// messages both go through the one guide notice, which flies, fades and hides itself. The builder
// sets the references again on a reload, which lets a test follow a notice from one scene into the
// next.
class HudTest : public UIFixture {
protected:
    Engine::Ref<UIHUD> hud;
    Engine::Ref<UIGuideNotice> notice;
    Engine::Ref<Engine::Button> go;
    Engine::Ref<Engine::Button> tips;
    Engine::Ref<Engine::Button> stop;
    Engine::Ref<Engine::GameObject> top;

    void SetUp() override {
        UIFixture::SetUp();
        Build([this](Engine::Scene& scene) {
            Engine::RectTransform* canvas = Box(scene, "Canvas", nullptr, {1080.0f, 1920.0f});
            canvas->gameObject()->AddComponent<Engine::Canvas>();
            auto* h = canvas->gameObject()->AddComponent<UIHUD>();
            Engine::Transform* root = canvas->transform();
            auto text = [&](const std::string& name, Engine::Transform* parent) {
                return Box(scene, name, parent)->gameObject()->AddComponent<Engine::Text>();
            };
            // The Image goes on the button's own object because the tests and the HUD's hint image
            // are read from there.
            auto button = [&](const std::string& name, Engine::Transform* parent) {
                Engine::GameObject* o = Box(scene, name, parent)->gameObject();
                o->AddComponent<Engine::Image>();
                return o->AddComponent<Engine::Button>();
            };
            Engine::GameObject* topGroup = Box(scene, "Top", root)->gameObject();
            Engine::GameObject* bottomGroup = Box(scene, "Bottom", root)->gameObject();
            Engine::GameObject* topDemo = Box(scene, "TopDemo", root)->gameObject();
            Engine::GameObject* bottomDemo = Box(scene, "BottomDemo", root)->gameObject();
            h->levelTitle = text("Title", topGroup->transform());
            h->objectiveText = text("Objective", topGroup->transform());
            h->keyNumText = text("Keys", topGroup->transform());
            // Moves the counter away from the centre, so a key notice that started at the centre
            // would fail the position checks.
            h->keyNumText->rectTransform()->SetAnchoredPosition({300.0f, 800.0f});
            h->moveValue = text("Moves", bottomGroup->transform());
            tips = button("TipsButton", topGroup->transform());
            h->hintButtonImage = tips->GetComponent<Engine::Image>();
            h->skipButton = button("SkipButton", topGroup->transform())->gameObject();
            go = button("GoButton", bottomGroup->transform());
            h->goButton = go;
            // This button hangs below the demo group, so it is off screen while the normal panels
            // show.
            stop = button("StopDemoButton", bottomDemo->transform());
            // Two separate sprites, since the Go test tells the looks apart by which one the image
            // holds.
            h->canRowSprite = Engine::Sprite::Create("go_on", 10, 10);
            h->cannotRowSprite = Engine::Sprite::Create("go_off", 10, 10);
            h->animGoButton = go->gameObject()->AddComponent<Engine::Animator>();
            h->animHintButton = tips->gameObject()->AddComponent<Engine::Animator>();
            h->topNormalMode = topGroup;
            h->bottomNormalMode = bottomGroup;
            h->topDemoMode = topDemo;
            h->bottomDemoMode = bottomDemo;
            h->childElements = {topGroup, bottomGroup};
            Engine::GameObject* n = Box(scene, "GuideNotice", root, {800.0f, 100.0f})->gameObject();
            n->AddComponent<Engine::Text>();
            h->guideNotice = n->AddComponent<UIGuideNotice>();
            // Hidden until something is announced; the tests take an active notice object as a
            // running notice.
            n->SetActive(false);
            notice = h->guideNotice;
            top = topGroup;
            hud = h;
        });
    }
    // Read anew where it is needed, as a reload replaces the counter along with the HUD.
    Engine::Vector3 KeyPosition() const { return hud->keyNumText->transform()->position(); }
};

TEST_F(HudTest, KeyChangesFlyIntoOrOutOfTheCounter) {
    // A gain starts 100 below the counter and rises into it; a loss starts at the counter and
    // drops 100. Zero is written "+0" but moves like a loss.
    struct Case {
        int delta;
        const char* text;
        float startOffset;  // from the counter's height
        float endOffset;
    };
    const Case cases[] = {{3, "+3", -100.0f, 0.0f},
                          {1, "+1", -100.0f, 0.0f},
                          {0, "+0", 0.0f, -100.0f},
                          {-2, "-2", 0.0f, -100.0f}};
    auto* keys = EventManager::GetEventObject<UpdateKeyValueEvent>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delta);
        const Engine::Vector3 at = KeyPosition();
        // The first argument is the new total and the second the change: 10 and 3 in the first
        // case, so the counter reads "10" and the notice "+3".
        keys->Invoke(7 + c.delta, c.delta);
        EXPECT_EQ(hud->keyNumText->text(), std::to_string(7 + c.delta)) << "the counter at once";
        EXPECT_EQ(notice->Notice()->text(), c.text);
        EXPECT_FLOAT_EQ(notice->transform()->position().x, at.x);
        EXPECT_FLOAT_EQ(notice->transform()->position().y, at.y + c.startOffset);
        Wait(1.0f);
        // One second is 16 frames of 0.0625 s and completes the flight. The next half second
        // covers the fade, so each case begins with the notice hidden.
        EXPECT_NEAR(notice->transform()->position().y, at.y + c.endOffset, 0.01f);
        Wait(0.5f);
        EXPECT_FALSE(notice->gameObject()->activeSelf()) << "faded and hidden";
    }
}

TEST_F(HudTest, AKeyChangeJustBeforeASceneChangeFinishesItsFlightInTheNextScene) {
    // Takes all 5 starting keys and so starts a falling notice through the game manager rather
    // than by a hand-made event.
    gm->UpdateKeyNum(-5);
    Step(3);  // the level change follows a few frames later
    runtime.scenes().LoadScene("UITest");
    Step(2);  // the new scene wakes and starts
    ASSERT_TRUE(notice->gameObject()->activeSelf()) << "the new scene's notice carries on";
    // From here notice and hud are the new scene's objects, so the text and the position must have
    // been handed over.
    EXPECT_EQ(notice->Notice()->text(), "-5");
    const Engine::Vector3 at = KeyPosition();
    // Strictly between start and end: a restarted flight would still be at the counter's height, a
    // skipped one 100 below it.
    EXPECT_LT(notice->transform()->position().y, at.y) << "part of the way already flown";
    EXPECT_GT(notice->transform()->position().y, at.y - 100.0f);
    // It ends when the first one would have: 1 s of flight, then the fade.
    Wait(1.0f - 5 * kDt);
    // Three frames ran before the load and two after it, which is 0.3125 s of flight. The
    // remaining 0.6875 s are 11 frames, and a flight begun again would not be finished by then.
    EXPECT_NEAR(notice->transform()->position().y, at.y - 100.0f, 0.01f);
    Wait(0.5f);
    EXPECT_FALSE(notice->gameObject()->activeSelf());

    // A finished notice is not carried: the next scene starts without one.
    runtime.scenes().LoadScene("UITest");
    Step(2);
    // The carried state has to be dropped once a notice ends, or this load would bring the old
    // text back.
    EXPECT_FALSE(notice->gameObject()->activeSelf());
}

TEST_F(HudTest, GoButtonLooksFollowTheRower) {
    auto* goEvent = EventManager::GetEventObject<UpdateGoBtnEvent>();
    goEvent->Invoke(true);
    EXPECT_EQ(go->GetComponent<Engine::Image>()->sprite, hud->canRowSprite);
    EXPECT_EQ(hud->animGoButton->CurrentState(), "Zoom");
    goEvent->Invoke(false);
    EXPECT_EQ(go->GetComponent<Engine::Image>()->sprite, hud->cannotRowSprite);
    EXPECT_EQ(hud->animGoButton->CurrentState(), "Idle");
    EXPECT_TRUE(go->interactable()) << "Go stays tappable: the controller explains";
}

// The listener notes the hint animation at the moment the event arrives. Had the HUD calmed the
// button first, it would note "Idle" instead of "Suggest".
TEST_F(HudTest, TipsRaisesItsEventBeforeTheHintCalmsDown) {
    EventManager::GetEventObject<StartSuggestHintEvent>()->Invoke();
    EXPECT_EQ(hud->animHintButton->CurrentState(), "Suggest");
    std::string stateDuringEvent;
    struct Listener : Engine::Component {
        std::string* seen = nullptr;
        Engine::Animator* anim = nullptr;
        // Copies the state, because the animator has moved on to "Idle" by the time the test
        // looks.
        void OnTips() { *seen = anim->CurrentState(); }
    };
    auto* listener = hud->gameObject()->AddComponent<Listener>();
    listener->seen = &stateDuringEvent;
    listener->anim = hud->animHintButton.Get();
    EventManager::GetEventObject<OnTipsClickedEvent>()->AddListener(listener, &Listener::OnTips);
    hud->OnTipsClicked();
    EXPECT_EQ(stateDuringEvent, "Suggest");
    EXPECT_EQ(hud->animHintButton->CurrentState(), "Idle");
}

TEST_F(HudTest, ButtonsRaiseTheirEvents) {
    std::vector<ResetCallLocation> resets;
    int crossings = 0;
    struct Listener : Engine::Component {
        std::vector<ResetCallLocation>* resets = nullptr;
        int* crossings = nullptr;
        void OnReset(ResetCallLocation at) { resets->push_back(at); }
        void OnCross() { ++*crossings; }
    };
    auto* l = hud->gameObject()->AddComponent<Listener>();
    // The listener writes through pointers to this test's locals, so these events must not be
    // raised after the body ends.
    l->resets = &resets;
    l->crossings = &crossings;
    EventManager::GetEventObject<ResetLevelEvent>()->AddListener(l, &Listener::OnReset);
    EventManager::GetEventObject<CrossRiverEvent>()->AddListener(l, &Listener::OnCross);
    hud->OnResetClicked();
    hud->OnGoBtnClicked();
    // The list must hold exactly one entry, so a second reset from the same click would fail as
    // well as a wrong location.
    EXPECT_EQ(resets, std::vector<ResetCallLocation>{ResetCallLocation::Other});
    EXPECT_EQ(crossings, 1);
}

TEST_F(HudTest, DisablingTouchesOnlyWhatIsOnScreen) {
    hud->SetNormalMode(true);
    hud->OnShow(false);
    // Nothing of the normal panels is on screen here, so the call must leave both buttons as they
    // were.
    hud->DisableAllButtons();
    EXPECT_TRUE(go->interactable()) << "a hidden button keeps its state";
    EXPECT_TRUE(stop->interactable());
    hud->OnShow(true);
    EXPECT_TRUE(go->interactable());

    // The same call with the normal panels visible: now Go and Tips are switched off, and only the
    // demo's button is passed over.
    hud->DisableAllButtons();
    EXPECT_FALSE(go->interactable());
    EXPECT_FALSE(tips->interactable());
    EXPECT_TRUE(stop->interactable()) << "the demo's group is hidden";
    // Hiding and showing the HUD in between must not keep EnableAllButtons from restoring both
    // buttons.
    hud->OnShow(false);
    hud->OnShow(true);
    hud->EnableAllButtons();
    EXPECT_TRUE(go->interactable());
    EXPECT_TRUE(tips->interactable());
}

TEST_F(HudTest, InitFillsTheTextsAndShowsTheNormalPanels) {
    // Starts from the demo panels, so the checks below prove that Init itself switches back to the
    // normal ones.
    hud->SetNormalMode(false);
    hud->Init("Lv.3", "Bring them over.", false);
    EXPECT_EQ(hud->levelTitle->text(), "Lv.3");
    EXPECT_EQ(hud->objectiveText->text(), "Bring them over.");
    EXPECT_FALSE(hud->skipButton->activeSelf());
    EXPECT_TRUE(hud->topNormalMode->activeSelf());
    EXPECT_FALSE(hud->bottomDemoMode->activeSelf());
    // The last argument alone decides whether the skip button shows; an empty objective is
    // accepted.
    hud->Init("Lv.3", "", true);
    EXPECT_TRUE(hud->skipButton->activeSelf());

    EventManager::GetEventObject<UpdateMoveNumEvent>()->Invoke(12);
    EXPECT_EQ(hud->moveValue->text(), "12");
    hud->UpdateHintButtonColor(true);
    const Engine::Color c = hud->hintButtonImage->color;
    // Colour parts run from 0 to 1, so a green of 201 out of 255 is about 0.788. Blue tells the
    // two states apart: 0 when highlighted, 1 when not.
    EXPECT_FLOAT_EQ(c.g, 201.0f / 255.0f);
    EXPECT_FLOAT_EQ(c.b, 0.0f);
    hud->UpdateHintButtonColor(false);
    EXPECT_FLOAT_EQ(hud->hintButtonImage->color.b, 1.0f);
}

TEST_F(HudTest, ANewNoticeEndsTheRunningOneAndStartsFresh) {
    hud->ShowNotice("We need boatman to row the boat!");
    Wait(1.0f);
    // The faded value is forced by hand, so a full alpha afterwards can only come from the new
    // notice resetting it.
    notice->Notice()->color.a = 0.2f;  // as if fading
    // Arrives one second into a three-second flight. The old motion must stop, or it would pull
    // the notice away from its new path.
    notice->ShowNotice(100.0f, 400.0f, "No more slot in the boat!", NoticeFlyingDirection::Down,
                       1.0f);
    EXPECT_TRUE(notice->gameObject()->activeSelf());
    EXPECT_EQ(notice->Notice()->text(), "No more slot in the boat!");
    EXPECT_FLOAT_EQ(notice->Notice()->color.a, 1.0f);
    EXPECT_FLOAT_EQ(notice->Notice()->color.r, 0.0f);
    EXPECT_FLOAT_EQ(notice->transform()->position().y, 400.0f);
    Wait(1.0f);
    // A tenth of the starting height of 400 is 40, so the flight ends at 360.
    EXPECT_NEAR(notice->transform()->position().y, 360.0f, 0.01f) << "down by a tenth";
    Wait(0.5f);
    EXPECT_FALSE(notice->gameObject()->activeSelf());
}

TEST_F(HudTest, TheCentreNoticeRisesFivePercentOfTheScreenInThreeSeconds) {
    hud->ShowNotice("Move 1");
    // Half of the 1080 by 1920 canvas in each direction.
    EXPECT_FLOAT_EQ(notice->transform()->position().x, 540.0f);
    EXPECT_FLOAT_EQ(notice->transform()->position().y, 960.0f);
    Wait(3.0f);
    // Five percent of 1920 is 96, and 960 + 96 = 1056. The notice is still active at this point
    // because the fade comes after the flight.
    EXPECT_NEAR(notice->transform()->position().y, 1056.0f, 0.01f);
    EXPECT_TRUE(notice->gameObject()->activeSelf());
    Wait(0.5f);
    EXPECT_FALSE(notice->gameObject()->activeSelf());
}

TEST_F(HudTest, DisabledHudStopsListening) {
    top->SetActive(false);
    hud->gameObject()->SetActive(false);
    EventManager::GetEventObject<UpdateMoveNumEvent>()->Invoke(5);
    // A count of zero shows that the HUD removed its listener on being disabled, rather than
    // receiving the event and ignoring it.
    EXPECT_EQ(EventManager::GetEventObject<UpdateMoveNumEvent>()->ListenerCount(), 0);
}

}  // namespace
}  // namespace Orlek::Tessaly::UITest
