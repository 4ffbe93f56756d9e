// The sound players a scene needs: the effects singleton and the background music.
#pragma once

#include <memory>

namespace Orlek::Engine {
class Scene;
class Transform;
}  // namespace Orlek::Engine

namespace Orlek::Tessaly {

class MusicPlayer;
class SfxController;
class UserDataSO;

/// The two players made by BuildSceneAudio.
struct SceneAudio {
    SfxController* sfx = nullptr;
    MusicPlayer* music = nullptr;
};

/// Adds `Audio` (under `parent`) with `Sfx` (an SfxController with the four effects of
/// content/sounds) and `Music` (a MusicPlayer looping the music). A missing sound is logged
/// with its file and stays silent.
SceneAudio BuildSceneAudio(Engine::Scene& scene, std::shared_ptr<UserDataSO> userData,
                           Engine::Transform* parent = nullptr);

}  // namespace Orlek::Tessaly
