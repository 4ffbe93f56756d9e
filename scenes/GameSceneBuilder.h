// The game scene: the river, the boat, the banks, the characters' templates, the HUD and the
// popups, wired as a content author would wire them. See README.md, "Object names".
#pragma once

namespace Orlek::Engine {
class Scene;
class SceneManager;
}  // namespace Orlek::Engine

namespace Orlek::Tessaly {

struct GameData;

/// Builds the game scene for the current level of `data` (whose records outlive the scene).
/// Registers the templates "Character", "CharacterShadow" and "BubbleTop" with the engine.
void BuildGameScene(Engine::Scene& scene, GameData& data);

/// Registers the game scene under the settings' game scene name; `data` must outlive the engine.
void RegisterGameScene(Engine::SceneManager& scenes, GameData& data);

/// Registers the character, reflection and bubble templates with the running engine.
void RegisterCharacterTemplates();

}  // namespace Orlek::Tessaly
