// The sound players a scene needs: the effects singleton and the background music.
#pragma once

#include <memory>

namespace Orlek::Engine {
class Scene;
class Transform;
}  // namespace Orlek::Engine

namespace Orlek::Tessaly {

class MusicPlayer;
class PlaySfxController;
class SfxController;
class UserDataSO;

/// The two players made by BuildSceneAudio.
struct SceneAudio {
    SfxController* sfx = nullptr;
    MusicPlayer* music = nullptr;
    PlaySfxController* playSfx = nullptr;  ///< the river's effects (`PlaySfx`)
};

/// Adds `Audio` (under `parent`) with `Sfx` (an SfxController with the four effects of
/// content/sounds), `PlaySfx` (boarding, leaving the boat, rowing, landing, a broken rule) and
/// `Music` (a MusicPlayer looping the music). A missing sound is logged with its file and stays
/// silent.
SceneAudio BuildSceneAudio(Engine::Scene& scene, std::shared_ptr<UserDataSO> userData,
                           Engine::Transform* parent = nullptr);

/// `Sfx` alone (under `parent`): the popup and button sounds, for a scene without the river's
/// (the start scene's quit question).
SfxController* BuildSceneSfx(Engine::Scene& scene, std::shared_ptr<UserDataSO> userData,
                             Engine::Transform* parent = nullptr);

/// The start scene's music: `Music` under `parent`, looping content/sounds/music_start.ogg.
MusicPlayer* BuildStartMusic(Engine::Scene& scene, std::shared_ptr<UserDataSO> userData,
                             Engine::Transform* parent = nullptr);

}  // namespace Orlek::Tessaly
