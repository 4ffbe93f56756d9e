// Small interface pieces: the watch-advert button's looks and the animator-driven pulse.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "tests/support/UITestScene.h"
#include "ui/UIAnimatorPulse.h"
#include "ui/UIViewAdsButton.h"

namespace Orlek::Tessaly::UITest {
namespace {

// Builds two small interface components in test scenes and checks what they show. The button tests
// set a look through Init and then see whether passing time replaces it, while the pulse test
// moves an animator between states by triggers and reads the resulting scale. The checks look at
// sprites, active flags and scale.
class ViewAdsButtonTest : public UIFixture {
protected:
    Engine::Ref<UIViewAdsButton> button;
    void SetUp() override {
        // The base fixture is set up first, because the build that follows relies on it.
        UIFixture::SetUp();
        Build([this](Engine::Scene& scene) {
            Engine::GameObject* o = Box(scene, "ViewAdsButton")->gameObject();
            auto* b = o->AddComponent<UIViewAdsButton>();
            b->imageBut = o->AddComponent<Engine::Image>();
            // Two separate sprites, so that comparing them tells the looks apart.
            b->spriteHasAds = Engine::Sprite::Create("has", 1, 1);
            b->spriteNoAds = Engine::Sprite::Create("none", 1, 1);
            b->panelHasAds = Box(scene, "HasAds", o->transform())->gameObject();
            b->panelNoAds = Box(scene, "NoAds", o->transform())->gameObject();
            button = b;
        });
    }
};

TEST_F(ViewAdsButtonTest, EachAvailabilityHasItsLook) {
    button->Init(true);
    EXPECT_EQ(button->imageBut->sprite, button->spriteHasAds);
    EXPECT_TRUE(button->panelHasAds->activeSelf());
    EXPECT_FALSE(button->panelNoAds->activeSelf());
    // The second Init must undo the first completely: both panels flip along with the sprite.
    button->Init(false);
    EXPECT_EQ(button->imageBut->sprite, button->spriteNoAds);
    EXPECT_FALSE(button->panelHasAds->activeSelf());
    EXPECT_TRUE(button->panelNoAds->activeSelf());
}

TEST_F(ViewAdsButtonTest, ItRechecksAboutOnceASecondOnlyWhileVisible) {
    // The advert service of the tests never fills: a re-check shows the no-advert look.
    button->Init(true);
    button->gameObject()->SetActive(false);
    Wait(3.0f);
    button->gameObject()->SetActive(true);
    EXPECT_EQ(button->imageBut->sprite, button->spriteHasAds) << "hidden: no re-check";
    // Still the old look after half a second, so the three hidden seconds did not make a re-check
    // due at once.
    Wait(0.5f);
    EXPECT_EQ(button->imageBut->sprite, button->spriteHasAds);
    // 0.5 + 0.75 = 1.25 s visible, enough for one re-check at about a second.
    Wait(0.75f);
    EXPECT_EQ(button->imageBut->sprite, button->spriteNoAds);
}

class AnimatorPulseTest : public UIFixture {};

TEST_F(AnimatorPulseTest, ListedStatesPulseAndOthersRest) {
    Engine::Ref<UIAnimatorPulse> pulse;
    Engine::Ref<Engine::Animator> animator;
    Build([&](Engine::Scene& scene) {
        Engine::GameObject* o = Box(scene, "GoButton")->gameObject();
        animator = o->AddComponent<Engine::Animator>();
        pulse = o->AddComponent<UIAnimatorPulse>();
        pulse->animator = animator;
        // "Idle" is not listed, so entering it has to end the pulse.
        pulse->pulsingStates = {"Zoom"};
    });
    animator->SetTrigger("Zoom");
    Wait(0.25f);
    EXPECT_TRUE(pulse->IsPulsing());
    EXPECT_GT(pulse->transform()->localScale().x, 1.0f);
    animator->SetTrigger("Idle");
    // One step must be enough to leave the state and bring the scale back to exactly 1.
    Step();
    EXPECT_FALSE(pulse->IsPulsing());
    EXPECT_FLOAT_EQ(pulse->transform()->localScale().x, 1.0f);
}

}  // namespace
}  // namespace Orlek::Tessaly::UITest
