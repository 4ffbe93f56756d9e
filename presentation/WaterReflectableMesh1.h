// A character's mirror image: drives the reflection object the game manager made for it, so
// that it follows the character's skeleton every frame after all updates and plays the same
// animation on its first track.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "flow/CharacterReflection.h"
#include "presentation/ReflectionPlacement.h"

namespace Orlek::Tessaly {

/// Does nothing until InitAfterInstantiate hands it the reflection object.
class WaterReflectableMesh1 : public Engine::Component,
                              public ReflectionPlacement,
                              public CharacterReflection {
public:
    /// The character's skeleton; the component's own transform is followed when it is unset.
    Engine::Ref<Engine::SkeletonAnimation> currentSkeletalGraphic;
    Engine::Color reflectionTint{1.0f, 1.0f, 1.0f, 0.6f};  ///< how the mirrored parts are faded

    Engine::Ref<Engine::Transform> mainTransform;
    Engine::Ref<Engine::Transform> reflectTrans;
    Engine::Ref<Engine::SkeletonAnimation> reflectAnim;
    bool isInited = false;

    void InitAfterInstantiate(Engine::GameObject* objShadow) override;
    void Start() override;
    void LateUpdate() override;

private:
    void UpdateRelectGoPosAndScale();
    bool divided = false;
};

}  // namespace Orlek::Tessaly
