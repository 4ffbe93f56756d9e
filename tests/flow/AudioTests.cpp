// Sound effects and music follow the stored switches; the effects singleton and its error.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/event/EventManager.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneManager.h"
#include "flow/FlowEvents.h"
#include "flow/MusicPlayer.h"
#include "flow/SfxController.h"
#include "tests/support/FlowFixture.h"

namespace Orlek::Tessaly::FlowTest {
namespace {

// Plays the sound components against a recording output, so each sound that is started becomes an
// entry in `audio.voices`. SetUp registers two scenes, one with an SfxController and a MusicPlayer
// and one without either, and Load switches between them. The components share `records.userData`
// with the tests, so flipping a switch there is what they see. Effects look at their switch at
// each trigger, while running music reacts when ToggleMusicPlayerEvent is raised.
class AudioTest : public FlowFixture {
protected:
    std::unique_ptr<Engine::PreferenceStore> store = Engine::PreferenceStore::OpenInMemory();
    // Declared after `store` because members are built in order of declaration and this one takes
    // a reference to it.
    Records records{*store, Settings(), {Level(1, 0)}};
    RecordingAudio audio;
    std::unique_ptr<Engine::Runtime> runtime;

    void SetUp() override {
        FlowFixture::SetUp();
        // The recording output is in place before any scene exists, so the music that starts with
        // a scene is caught as well.
        Engine::AudioOutput::Set(&audio);
        records.Load();
        runtime = std::make_unique<Engine::Runtime>();
        // The builder runs anew at each load of "Sounds", so each visit has fresh components that
        // share the same user data.
        runtime->scenes().Register("Sounds", [this](Engine::Scene& scene) {
            auto* object = scene.CreateGameObject("Sfx");
            auto* sfx = object->AddComponent<SfxController>();
            sfx->audioSource = object->AddComponent<Engine::AudioSource>();
            sfx->openPopupClip = Engine::AudioClip::Create("open.ogg");
            sfx->closePopupClip = Engine::AudioClip::Create("close.ogg");
            sfx->btnClickClip = Engine::AudioClip::Create("click.ogg");
            sfx->cheeringClip = Engine::AudioClip::Create("cheer.ogg");
            sfx->userData = records.userData;
            auto* musicObject = scene.CreateGameObject("Music");
            auto* source = musicObject->AddComponent<Engine::AudioSource>();
            source->clip = Engine::AudioClip::Create("music.ogg");
            source->loop = true;
            auto* music = musicObject->AddComponent<MusicPlayer>();
            music->audioSource = source;
            music->userData = records.userData;
        });
        runtime->scenes().Register("Silent",
                                   [](Engine::Scene& scene) { scene.CreateGameObject("Nothing"); });
    }

    void TearDown() override {
        // The runtime goes first, while the store, the records and the output its components use
        // are still alive.
        runtime.reset();
        FlowFixture::TearDown();
    }

    // LoadScene only requests the switch; the step carries it out and lets the new scene's
    // components start.
    void Load(const char* scene) {
        runtime->scenes().LoadScene(scene);
        runtime->Step(kDt);
    }

    static void ToggleMusic() {
        Core::Event::EventManager::GetEventObject<ToggleMusicPlayerEvent>()->Invoke();
    }
};

TEST_F(AudioTest, WithoutAnSfxControllerTheSingletonFailsWithItsMessage) {
    Load("Silent");
    try {
        SfxController::Instance();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        // The message is compared in full, so its wording is part of what callers can rely on.
        EXPECT_STREQ(e.what(), "There isn't SfxController component!!!");
    }
    // A cached instance whose scene is gone counts as absent.
    Load("Sounds");
    ASSERT_NE(SfxController::Instance(), nullptr);
    Load("Silent");
    EXPECT_THROW(SfxController::Instance(), std::runtime_error);
    Load("Sounds");
    EXPECT_NE(SfxController::Instance(), nullptr);
}

TEST_F(AudioTest, EachTriggerPlaysItsClipOnceAndOnlyWhileEffectsAreOn) {
    Load("Sounds");
    audio.voices.clear();  // the music
    SfxController* sfx = SfxController::Instance();
    ASSERT_TRUE(records.userData->IsSfxOn());
    sfx->TriggerOpenPopupSfx();
    sfx->TriggerClosePopupSfx();
    sfx->TriggerBtnClickSfx();
    sfx->TriggerCheeringSfx();
    EXPECT_EQ(audio.Started(),
              (std::vector<std::string>{"open.ogg", "close.ogg", "click.ogg", "cheer.ogg"}));
    // One-shots overlap: none stopped another.
    for (const auto& v : audio.voices) {
        EXPECT_TRUE(v.playing);
        EXPECT_FALSE(v.loop);
    }

    // No event is raised for effects: the stored switch alone silences the next trigger.
    records.userData->ToggleSfx();
    audio.voices.clear();
    sfx->TriggerOpenPopupSfx();
    sfx->TriggerClosePopupSfx();
    sfx->TriggerBtnClickSfx();
    sfx->TriggerCheeringSfx();
    EXPECT_TRUE(audio.voices.empty());

    // Switching effects back on applies to the very next trigger (the settings' click).
    records.userData->ToggleSfx();
    sfx->TriggerBtnClickSfx();
    EXPECT_EQ(audio.Started(), std::vector<std::string>{"click.ogg"});
}

TEST_F(AudioTest, MusicStartsWithTheSceneAndFollowsTheSwitch) {
    Load("Sounds");
    ASSERT_EQ(audio.voices.size(), 1u);
    EXPECT_EQ(audio.voices[0].path, "music.ogg");
    EXPECT_TRUE(audio.voices[0].loop);

    records.userData->ToggleMusic();  // the settings popup flips and saves, then raises
    // The event carries no value, so the player has to read the stored switch to know whether to
    // stop or start.
    ToggleMusic();
    EXPECT_FALSE(audio.voices[0].playing);
    ToggleMusic();  // already stopped and still off: nothing
    // A restart would add a second voice, so the unchanged count shows that nothing was started.
    EXPECT_EQ(audio.voices.size(), 1u);

    records.userData->ToggleMusic();
    ToggleMusic();
    // The stopped voice stays in the list, which puts the new one at index 1.
    ASSERT_EQ(audio.voices.size(), 2u);  // started anew from the beginning
    EXPECT_TRUE(audio.voices[1].playing);
    ToggleMusic();  // on and playing: nothing
    EXPECT_EQ(audio.voices.size(), 2u);
}

TEST_F(AudioTest, WithMusicStoredOffANewSceneStartsSilent) {
    records.userData->ToggleMusic();
    Load("Sounds");
    EXPECT_TRUE(audio.voices.empty());
    // Each scene with a player starts its music anew.
    records.userData->ToggleMusic();
    // The switch was flipped without raising the event. The music still plays, because the new
    // scene's player reads the switch when it starts.
    Load("Silent");
    Load("Sounds");
    ASSERT_EQ(audio.voices.size(), 1u);
    EXPECT_TRUE(audio.voices[0].playing);
}

}  // namespace
}  // namespace Orlek::Tessaly::FlowTest
