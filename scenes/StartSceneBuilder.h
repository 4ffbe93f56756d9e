// The start scene: title, version, loading bar and the StartScene component.
#pragma once

namespace Orlek::Engine {
class GameObject;
class Scene;
class SceneManager;
class Slider;
class Text;
}  // namespace Orlek::Engine

namespace Orlek::Tessaly {

struct GameData;

/// Name of the start scene (the game's first scene).
inline constexpr const char* kStartScene = "Start";

/// The parts of the start scene's picture that its component drives.
struct StartSceneLook {
    Engine::Slider* loadingBar = nullptr;
    Engine::Text* versionText = nullptr;
    Engine::GameObject* gameTitle = nullptr;
};

/// The start scene's picture without its component (shared with the legacy start scene).
StartSceneLook BuildStartSceneLook(Engine::Scene& scene);

/// Builds the start scene: `Camera`, and under `Canvas`: `Background`, `GameTitle` (the swinging
/// logo with its `TitleText`), `LoadingBar` (a slider with `Fill`), `VersionText`; the
/// `StartScene` component sits on `StartScene`.
void BuildStartScene(Engine::Scene& scene, GameData& data);

/// Registers the start scene under kStartScene; `data` must outlive the engine.
void RegisterStartScene(Engine::SceneManager& scenes, GameData& data);

}  // namespace Orlek::Tessaly
