// Mirrors a skeleton in the water: a reflection object beside the source with a skeleton of the
// same rig, skin, loop and speed, switched to the source's animation whenever it changes.
#pragma once

#include <string>

#include "engine/render/SortingGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "presentation/ReflectionPlacement.h"

namespace Orlek::Tessaly {

/// The skeleton reflection; the source's position is read as a world position.
class WaterReflectableMesh : public Engine::Component, public ReflectionPlacement {
public:
    std::string reflectionLayer = "Water";
    int reflectionLayerOrder = -1;
    Engine::Color reflectionTint{1.0f, 1.0f, 1.0f, 0.6f};  ///< how the mirrored parts are faded

    Engine::Ref<Engine::GameObject> reflectGo;
    Engine::Ref<Engine::SkeletonAnimation> meshSource;  ///< the source's drawing skeleton
    Engine::Ref<Engine::SkeletonAnimation> reflectionAnimation;
    Engine::Ref<Engine::SkeletonAnimation> saSource;
    Engine::Ref<Engine::SortingGroup> sortingGroup;

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void UpdateRelectGoPosAndScale();
};

}  // namespace Orlek::Tessaly
