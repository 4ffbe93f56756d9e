// The popup base: pop-in, busy flag, tap-to-close wiring, hiding and sounds.
#include <gtest/gtest.h>

#include "engine/input/TapTargets.h"
#include "engine/scene/Destroy.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/support/UITestScene.h"
#include "ui/UIKeyboardPlay.h"
#include "ui/UIPopupBase.h"

namespace Orlek::Tessaly::UITest {
namespace {

// Drives a UIPopupBase in a test scene and reads the outcome from active flags, scale, listener
// counts and sound counters. The tests of this fixture begin with BuildPopup, which makes a hidden
// popup with or without a caption and a linked background, then call Show and let time pass to
// reach a chosen moment of the pop-in. The references are filled while the scene is built, so they
// are empty before that call. The last test works on the plain fixture instead and makes three
// popups through MakePopup to compare their order.
class PopupBaseTest : public UIFixture {
protected:
    Engine::Ref<UIPopupBase> popup;
    Engine::Ref<Engine::GameObject> background;
    Engine::Ref<Engine::Button> backgroundButton;
    Engine::Ref<Engine::GameObject> caption;
    Engine::Ref<Engine::GameObject> inside;  ///< a button on the popup

    void BuildPopup(bool withCaption, bool withBackground = true) {
        Build([=, this](Engine::Scene& scene) {
            Engine::GameObject* bg = Box(scene, "Background")->gameObject();
            backgroundButton = bg->AddComponent<Engine::Button>();
            if (withCaption) {
                caption = Box(scene, "TapToClose", bg->transform())->gameObject();
                // Off at the start, so a caption found active later was turned on by Show.
                caption->SetActive(false);
            }
            bg->SetActive(false);
            auto* p = Box(scene, "Popup")->gameObject()->AddComponent<UIPopupBase>();
            if (withBackground) {
                // Without this link the background object and its button still exist; the popup
                // just has no reference to the object.
                p->background = bg;
            }
            p->backgroundButton = backgroundButton;
            p->txtTapToCloseOnBackground = caption;
            p->gameObject()->AddComponent<Engine::Canvas>();  // so that taps find what it draws
            Engine::RectTransform* button = Box(scene, "Inside", p->transform());
            button->gameObject()->AddComponent<Engine::Image>();
            button->gameObject()->AddComponent<Engine::Button>();
            inside = button->gameObject();
            p->gameObject()->SetActive(false);
            background = bg;
            popup = p;
        });
    }
    float Scale() const { return popup->transform()->localScale().x; }
};

TEST_F(PopupBaseTest, PopsInFromAThirdAndIsBusyUntilTheAnimationEnds) {
    BuildPopup(true);
    // Raised by hand before Show, so the checks below prove that the end of the pop-in lowers the
    // flag.
    popup->SetIsProcessing(true);
    popup->Show(false);
    EXPECT_TRUE(popup->IsShowing());
    EXPECT_TRUE(background->activeSelf());
    EXPECT_FLOAT_EQ(Scale(), 0.3f);
    Wait(0.25f);
    EXPECT_GT(Scale(), 0.3f);
    EXPECT_LT(Scale(), 1.0f);
    EXPECT_TRUE(popup->IsProcessing()) << "busy until the pop-in has finished";
    EXPECT_EQ(sfx->opened, 0);
    // 0.25 + 0.125 = 0.375 s since Show, by which time the pop-in must be over.
    Wait(0.125f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(popup->IsProcessing());
    EXPECT_EQ(sfx->opened, 1) << "the open sound plays when the pop-in ends";
}

TEST_F(PopupBaseTest, TapToCloseIsWiredOnceAndClosesEverything) {
    BuildPopup(true);
    popup->Show(true);
    // Hiding and showing again gives the popup a second chance to add its listener; the count
    // below must still be 1.
    popup->Hide();
    popup->Show(true);
    EXPECT_TRUE(caption->activeSelf());
    // An assertion, because with no listener or two of them the tap below would prove nothing.
    ASSERT_EQ(backgroundButton->onClick.listenerCount(), 1);
    // Taps are ignored during the pop-in, so the tap has to wait for its full length.
    Wait(UIPopupBase::kShowDuration);
    backgroundButton->onClick.Invoke();
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_FALSE(background->activeSelf());
    EXPECT_FALSE(caption->activeSelf());
    // One close sound from the direct Hide and one from the tap make 2, although the first Hide
    // came before the pop-in had finished.
    EXPECT_EQ(sfx->closed, 2);
}

// The second tap of a quick double tap on the button that opened the popup must not close it
// (on the background) or press what popped in under the finger.
TEST_F(PopupBaseTest, TapsDuringThePopInReachNeitherTheBackgroundNorThePopup) {
    BuildPopup(true);
    const Engine::Vector2 centre{540.0f, 960.0f};
    popup->Show(true);
    Wait(0.15f);
    EXPECT_TRUE(popup->IsOpening());
    // The button on the popup must not receive the tap yet; what receives it instead is left open.
    EXPECT_NE(Engine::TapReceiverAt(centre), inside.Get());
    // Invoke runs the listeners directly, without looking for what lies under a finger, so this
    // tests the popup's own refusal to close.
    backgroundButton->onClick.Invoke();
    EXPECT_TRUE(popup->IsShowing()) << "a tap during the pop-in does not close it";
    // 0.15 + 0.2 = 0.35 s since Show, past the end of the pop-in.
    Wait(0.2f);
    EXPECT_FALSE(popup->IsOpening());
    EXPECT_EQ(Engine::TapReceiverAt(centre), inside.Get());
    // The same call now closes the popup, which shows that the earlier one was refused for its
    // timing and not for want of a listener.
    backgroundButton->onClick.Invoke();
    EXPECT_FALSE(popup->IsShowing());
}

TEST_F(PopupBaseTest, WithoutACaptionTheBackgroundShowsButNothingIsWired) {
    BuildPopup(false);
    int other = 0;
    backgroundButton->onClick.AddListener([&other] { ++other; });
    popup->Show(true);
    EXPECT_TRUE(background->activeSelf());
    // Tap-to-close was asked for, yet the count is just the listener added above; wiring the close
    // would have made it 2.
    EXPECT_EQ(backgroundButton->onClick.listenerCount(), 1) << "the author's listener stays";
    backgroundButton->onClick.Invoke();
    EXPECT_EQ(other, 1);
    EXPECT_TRUE(popup->IsShowing());
}

TEST_F(PopupBaseTest, WithoutTapToCloseTheListenersAreLeftAsTheyWere) {
    BuildPopup(true);
    popup->Show(true);
    popup->Hide();
    popup->Show(false);
    EXPECT_FALSE(caption->activeSelf());
    // The one listener dates from the first Show; showing without tap-to-close neither removes it
    // nor adds another.
    EXPECT_EQ(backgroundButton->onClick.listenerCount(), 1);
}

TEST_F(PopupBaseTest, HideContentKeepsTheBackgroundAndAHiddenParentReadsAsNotShowing) {
    BuildPopup(true);
    popup->Show(false);
    popup->HideContent();
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_TRUE(background->activeSelf());
    // HideContent plays the close sound even though the background stays.
    EXPECT_EQ(sfx->closed, 1);

    // Under a hidden parent the popup's own flag does not make it "showing".
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    popup->transform()->SetParent(parent->transform());
    popup->Show(false);
    parent->SetActive(false);
    EXPECT_FALSE(popup->IsShowing());
}

TEST_F(PopupBaseTest, AMissingBackgroundIsSkipped) {
    // Neither caption nor background is linked, while the background button is, so Show and Hide
    // must pass over the empty references.
    BuildPopup(false, false);
    popup->Show(true);
    EXPECT_TRUE(popup->IsShowing());
    popup->Hide();
    EXPECT_FALSE(popup->IsShowing());
}

// A popup, hidden, with a dimming layer when it is modal.
UIPopupBase* MakePopup(Engine::Scene& scene, const std::string& name, bool modal) {
    auto* p = Box(scene, name)->gameObject()->AddComponent<UIPopupBase>();
    if (modal) {
        Engine::GameObject* dim = Box(scene, name + "Dim")->gameObject();
        dim->SetActive(false);
        // This link is what makes the popup modal for TopPopup; a popup without it is passed over.
        p->background = dim;
    }
    p->gameObject()->SetActive(false);
    return p;
}

TEST_F(UIFixture, TheTopPopupIsTheModalOneDrawnLastAmongThoseShowing) {
    Engine::Ref<UIPopupBase> first;
    Engine::Ref<UIPopupBase> second;
    Engine::Ref<UIPopupBase> side;
    Build([&](Engine::Scene& scene) {
        first = MakePopup(scene, "First", true);
        second = MakePopup(scene, "Second", true);
        side = MakePopup(scene, "Side", false);
    });
    EXPECT_EQ(TopPopup(), nullptr);
    first->Show(false);
    side->Show(false);
    // Now drawn after the first popup, so drawing order alone would pick this one.
    side->BringToFront();
    EXPECT_EQ(TopPopup(), first.Get()) << "a popup that dims nothing is never in the way";
    second->Show(false);
    EXPECT_EQ(TopPopup(), second.Get());
    first->BringToFront();
    EXPECT_EQ(TopPopup(), first.Get()) << "brought to the front";
    Engine::Destroy(first->gameObject());
    // Gives the destruction a frame to take effect before the next look.
    Step();
    EXPECT_EQ(TopPopup(), second.Get()) << "a destroyed popup is gone";
    // The first popup is destroyed and the side one is not modal, so no candidate remains once
    // this one is off.
    second->gameObject()->SetActive(false);
    EXPECT_EQ(TopPopup(), nullptr) << "hidden without Hide, its dimming layer left on";
}

}  // namespace
}  // namespace Orlek::Tessaly::UITest
