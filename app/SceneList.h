// The scenes the game can start in, registered by name.
#pragma once

#include <string>

namespace Orlek::Engine {
class SceneManager;
}

namespace Orlek::Tessaly {

/// Registers every scene with the engine.
void RegisterScenes(Engine::SceneManager& scenes);
/// The scene a plain start opens.
std::string DefaultSceneName();

}  // namespace Orlek::Tessaly
