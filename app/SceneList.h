// The scenes the game can start in, registered by name.
#pragma once

#include <string>

namespace Orlek::Engine {
class SceneManager;
}

namespace Orlek::Tessaly {

struct GameData;

/// Registers every scene (and the templates scenes share) with the engine; `data` must outlive
/// it. Throws ContentError or Engine::SceneDocumentError for a broken scene file.
void RegisterScenes(Engine::SceneManager& scenes, GameData& data);
/// The scene a plain start opens (the legacy start scene with `legacy`).
std::string DefaultSceneName(bool legacy = false);
/// Before a scene other than a start scene is opened directly (--scene): loads the player's
/// records, the start scenes' work, so that the scene neither shows nor saves defaults over them.
void LoadProgressForScene(const std::string& name, GameData& data);

}  // namespace Orlek::Tessaly
