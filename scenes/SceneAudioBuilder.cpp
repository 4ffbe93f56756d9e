// Scene audio wiring, as a content author would set it up in an editor.
#include "scenes/SceneAudioBuilder.h"

#include <string>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "flow/MusicPlayer.h"
#include "flow/PlaySfxController.h"
#include "flow/SfxController.h"

namespace Orlek::Tessaly {

namespace {
// Creates the objects that play a scene's effects and music, giving each player its own
// AudioSource, its clips and the shared user data. Clips come through Sound, which logs a failed
// load and returns the null clip, so one missing sound does not stop the scene from being built.
// BuildSceneAudio uses BuildSceneSfx for the popup and button sounds, then adds the river effects
// and the looping music, while BuildStartMusic makes music alone.
std::shared_ptr<Engine::AudioClip> Sound(const std::string& path) {
    std::string error;
    auto clip = Engine::AudioClip::Load(path, &error);
    if (!clip) {
        Engine::Log::Error("scene audio: " + error);
    }
    return clip;
}
}  // namespace

SfxController* BuildSceneSfx(Engine::Scene& scene, std::shared_ptr<UserDataSO> userData,
                             Engine::Transform* parent) {
    Engine::GameObject* sfxObject = scene.CreateGameObject("Sfx", parent);
    auto* sfxSource = sfxObject->AddComponent<Engine::AudioSource>();
    auto* sfx = sfxObject->AddComponent<SfxController>();
    sfx->audioSource = sfxSource;
    sfx->openPopupClip = Sound("sounds/popup_open.ogg");
    sfx->closePopupClip = Sound("sounds/popup_close.ogg");
    sfx->btnClickClip = Sound("sounds/button_click.ogg");
    sfx->cheeringClip = Sound("sounds/cheering.ogg");
    sfx->userData = std::move(userData);
    return sfx;
}

SceneAudio BuildSceneAudio(Engine::Scene& scene, std::shared_ptr<UserDataSO> userData,
                           Engine::Transform* parent) {
    Engine::GameObject* audio = scene.CreateGameObject("Audio", parent);
    // Passed as a copy because the two players below need the pointer too; only the last use moves
    // it.
    SfxController* sfx = BuildSceneSfx(scene, userData, audio->transform());

    Engine::GameObject* playObject = scene.CreateGameObject("PlaySfx", audio->transform());
    auto* playSource = playObject->AddComponent<Engine::AudioSource>();
    auto* playSfx = playObject->AddComponent<PlaySfxController>();
    playSfx->audioSource = playSource;
    // A clip that fails to load keeps its place as a null entry, so the clips after it do not
    // shift to another index.
    playSfx->clips = {Sound("sounds/board.ogg"), Sound("sounds/leave_boat.ogg"),
                      Sound("sounds/row.ogg"), Sound("sounds/land.ogg"),
                      Sound("sounds/rule_broken.ogg")};
    playSfx->userData = userData;

    Engine::GameObject* musicObject = scene.CreateGameObject("Music", audio->transform());
    auto* musicSource = musicObject->AddComponent<Engine::AudioSource>();
    musicSource->clip = Sound("sounds/music_loop.ogg");
    musicSource->loop = true;
    // Music is turned down to 0.6 on its own source, which leaves the volume of the effects as it
    // is.
    musicSource->SetVolume(0.6f);
    auto* music = musicObject->AddComponent<MusicPlayer>();
    music->audioSource = musicSource;
    music->userData = std::move(userData);

    // The order follows the fields of SceneAudio, not the order of creation above.
    return {sfx, music, playSfx};
}

// Uses the same object name, looping and volume as the music in BuildSceneAudio; only the clip
// differs.
MusicPlayer* BuildStartMusic(Engine::Scene& scene, std::shared_ptr<UserDataSO> userData,
                             Engine::Transform* parent) {
    Engine::GameObject* musicObject = scene.CreateGameObject("Music", parent);
    auto* musicSource = musicObject->AddComponent<Engine::AudioSource>();
    musicSource->clip = Sound("sounds/music_start.ogg");
    musicSource->loop = true;
    musicSource->SetVolume(0.6f);
    auto* music = musicObject->AddComponent<MusicPlayer>();
    music->audioSource = musicSource;
    music->userData = std::move(userData);
    return music;
}

}  // namespace Orlek::Tessaly
