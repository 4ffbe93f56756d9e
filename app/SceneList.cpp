// Scene registration. The showcase stays selectable with --scene showcase.
#include "app/SceneList.h"

#include "engine/scene/SceneManager.h"
#include "scenes/ShowcaseScene.h"

namespace Orlek::Tessaly {

void RegisterScenes(Engine::SceneManager& scenes) {
    scenes.Register(kShowcaseScene, [](Engine::Scene& scene) { BuildShowcaseScene(scene, false); });
    scenes.Register(kShowcaseAnimatedScene,
                    [](Engine::Scene& scene) { BuildShowcaseScene(scene, true); });
}

std::string DefaultSceneName() {
    return kShowcaseScene;
}

}  // namespace Orlek::Tessaly
