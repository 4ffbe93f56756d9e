// The game manager's fallback template.
#include "scenes/GameManagerTemplate.h"

#include "data/store/GameData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "flow/GameManager.h"

namespace Orlek::Tessaly {

// Registers a recipe that adds a GameManager and hands it the settings, user data and levels. The
// lambda holds `data` by reference, so records are read whenever the template is made.
void RegisterGameManagerTemplate(GameData& data) {
    Engine::Templates::Register("GameManager", [&data](Engine::GameObject& root) {
        auto* manager = root.AddComponent<GameManager>();
        manager->gameSettings = data.content.settings;
        manager->userData = data.userData;
        manager->levelDataMain = data.levelDataMain;
    });
}

}  // namespace Orlek::Tessaly
