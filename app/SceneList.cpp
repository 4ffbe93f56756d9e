// Scene registration. The game starts in the start scene; the showcase stays selectable with
// --scene showcase; --legacy starts the per-level-scene variant, whose level scenes are read from
// content/scenes/.
#include "app/SceneList.h"

#include "data/store/GameData.h"
#include "engine/scene/SceneManager.h"
#include "scenes/GameManagerTemplate.h"
#include "scenes/GameSceneBuilder.h"
#include "scenes/LegacyScenes.h"
#include "scenes/ShowcaseScene.h"
#include "scenes/StartSceneBuilder.h"

namespace Orlek::Tessaly {

void RegisterScenes(Engine::SceneManager& scenes, GameData& data) {
    RegisterStartScene(scenes, data);
    RegisterGameScene(scenes, data);
    RegisterGameManagerTemplate(data);
    RegisterLegacyScenes(scenes, data);
    scenes.Register(kShowcaseScene, [](Engine::Scene& scene) { BuildShowcaseScene(scene, false); });
    scenes.Register(kShowcaseAnimatedScene,
                    [](Engine::Scene& scene) { BuildShowcaseScene(scene, true); });
}

std::string DefaultSceneName(bool legacy) {
    return legacy ? kLegacyStartScene : kStartScene;
}

void LoadProgressForScene(const std::string& name, GameData& data) {
    if (name == kStartScene || name == kLegacyStartScene) {
        return;  // they load the records themselves
    }
    LoadProgress(data);
    LoadLegacyRecords(data);
}

}  // namespace Orlek::Tessaly
