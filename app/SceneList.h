// The scenes the game can start in, registered by name.
#pragma once

#include <string>

namespace Orlek::Engine {
class SceneManager;
}

namespace Orlek::Tessaly {

struct GameData;

/// Registers every scene (and the templates scenes share) with the engine; `data` must outlive
/// it.
void RegisterScenes(Engine::SceneManager& scenes, GameData& data);
/// The scene a plain start opens.
std::string DefaultSceneName();

}  // namespace Orlek::Tessaly
