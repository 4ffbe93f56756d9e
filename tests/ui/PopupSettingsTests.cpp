// The settings popup: the two switches, their stored flags, their sounds and the music event.
#include <gtest/gtest.h>

#include "core/event/EventManager.h"
#include "engine/ui/Text.h"
#include "flow/FlowEvents.h"
#include "tests/support/UITestScene.h"
#include "ui/UISettings.h"

namespace Orlek::Tessaly::UITest {
namespace {

// Drives the settings popup through its two toggle methods and compares four things: the flags in
// the user data, the on and off icons, the click count of the sound effects and the number of
// music events. This small listener counts the events, and the fixture places it on its own object
// in the same scene. The popup shares the fixture's user data, so a toggle can be read back from
// there directly.
struct MusicToggles : Engine::Component {
    int count = 0;
    void OnEnable() override {
        Core::Event::EventManager::GetEventObject<ToggleMusicPlayerEvent>()->AddListener(
            this, &MusicToggles::OnToggle);
    }
    void OnToggle() { ++count; }
};

class SettingsPopupTest : public UIFixture {
protected:
    Engine::Ref<UISettings> popup;
    Engine::Ref<MusicToggles> toggles;
    void SetUp() override {
        UIFixture::SetUp();
        Build([this](Engine::Scene& scene) {
            auto* p = Box(scene, "UISettings")->gameObject()->AddComponent<UISettings>();
            p->sfxOnIcon = Box(scene, "SfxOn", p->transform())->gameObject();
            p->sfxOffIcon = Box(scene, "SfxOff", p->transform())->gameObject();
            p->musicOnIcon = Box(scene, "MusicOn", p->transform())->gameObject();
            p->musicOffIcon = Box(scene, "MusicOff", p->transform())->gameObject();
            p->versionText =
                Box(scene, "Version", p->transform())->gameObject()->AddComponent<Engine::Text>();
            p->userData = userData;
            popup = p;
            toggles = scene.CreateGameObject("Toggles")->AddComponent<MusicToggles>();
        });
        // Called after the build, when the icons and the user data it works with have been
        // assigned.
        popup->InitSettings();
    }
};

TEST_F(SettingsPopupTest, OnlySwitchingSoundOnClicks) {
    EXPECT_TRUE(popup->sfxOnIcon->activeSelf());
    EXPECT_FALSE(popup->sfxOffIcon->activeSelf());
    popup->ToggleSfx();
    EXPECT_FALSE(userData->IsSfxOn());
    EXPECT_TRUE(popup->sfxOffIcon->activeSelf());
    EXPECT_EQ(sfx->clicks, 0) << "switching off is silent";
    popup->ToggleSfx();
    EXPECT_TRUE(userData->IsSfxOn());
    EXPECT_TRUE(popup->sfxOnIcon->activeSelf());
    EXPECT_EQ(sfx->clicks, 1);
}

TEST_F(SettingsPopupTest, MusicTwiceIsBackWhereItStartedWithTwoEvents) {
    // The starting state is read, not assumed, so the later checks hold whether music begins on or
    // off. If it begins on, one toggle must show the off icon.
    const bool first = userData->IsMusicOn();
    popup->ToggleMusic();
    EXPECT_EQ(userData->IsMusicOn(), !first);
    EXPECT_EQ(popup->musicOffIcon->activeSelf(), first);
    popup->ToggleMusic();
    EXPECT_EQ(userData->IsMusicOn(), first);
    EXPECT_EQ(popup->musicOnIcon->activeSelf(), first);
    EXPECT_EQ(toggles->count, 2);
    // Searching backwards from index 0 can match just at the start, so this checks the prefix and
    // leaves the version free.
    EXPECT_EQ(popup->versionText->text().rfind("Ver. ", 0), 0u);
}

}  // namespace
}  // namespace Orlek::Tessaly::UITest
