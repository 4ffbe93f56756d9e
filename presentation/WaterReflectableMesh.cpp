// Skeleton reflections beside their source.
#include "presentation/WaterReflectableMesh.h"

#include "engine/scene/Destroy.h"
#include "engine/scene/Scene.h"

namespace Orlek::Tessaly {

// Builds a second skeleton object under the source's parent and keeps it placed and animated as
// the source's mirror image. Start makes the object, copies the source's settings and links the
// pose; LateUpdate then refreshes position, scale and animation name, and OnDestroy removes the
// object. The methods share the references that Start fills and skip the work whose reference is
// empty.
void WaterReflectableMesh::Start() {
    DivideByScale(transform()->localScale());
    Engine::Scene* scene = gameObject()->scene();
    if (scene == nullptr) {
        return;
    }
    Engine::GameObject* reflection =
        scene->CreateGameObject(gameObject()->name() + "Reflection", transform()->parent());
    // Stored before the placing call, which reads reflectGo and returns at once when it is empty.
    reflectGo = reflection;
    UpdateRelectGoPosAndScale();
    // Set once: later frames refresh only position and scale.
    reflection->transform()->SetLocalRotation(localRotation.z);
    meshSource = GetComponent<Engine::SkeletonAnimation>();
    saSource = meshSource;
    auto* copy = reflection->AddComponent<Engine::SkeletonAnimation>();
    if (const Engine::SkeletonAnimation* source = saSource.Get()) {
        copy->skeletonData = source->skeletonData;
        copy->initialSkinName = source->Skin();
        copy->loop = source->loop;
        copy->timeScale = source->timeScale;
    }
    copy->tint = reflectionTint;
    copy->poseSource = saSource;
    copy->Initialize();
    reflectionAnimation = copy;
    auto* group = reflection->AddComponent<Engine::SortingGroup>();
    group->sortingLayerName = reflectionLayer;
    group->sortingOrder = reflectionLayerOrder;
    sortingGroup = group;
    copy->SetSorting(reflectionLayer, reflectionLayerOrder);
}

void WaterReflectableMesh::UpdateRelectGoPosAndScale() {
    Engine::GameObject* reflection = reflectGo.Get();
    if (reflection == nullptr) {
        return;
    }
    const Engine::Vector3 s = transform()->localScale();
    const Engine::Vector3 p = transform()->position();
    const Engine::Vector3 offset = OffsetAt(s);
    reflection->transform()->SetPosition({p.x + offset.x, p.y + offset.y, p.z + offset.z});
    reflection->transform()->SetLocalScale(ScaleAt(s));
}

void WaterReflectableMesh::LateUpdate() {
    UpdateRelectGoPosAndScale();
    const Engine::SkeletonAnimation* source = saSource.Get();
    Engine::SkeletonAnimation* copy = reflectionAnimation.Get();
    // An empty name is not passed on, so the copy keeps the last animation it was given.
    if (source != nullptr && copy != nullptr && !source->AnimationName().empty()) {
        copy->SetAnimationName(source->AnimationName());
    }
}

void WaterReflectableMesh::OnDestroy() {
    // The reflection is a sibling of the source, not a child, so it would outlive the source
    // unless destroyed here.
    if (Engine::SkeletonAnimation* copy = reflectionAnimation.Get()) {
        Engine::Destroy(copy->gameObject());
    }
}

}  // namespace Orlek::Tessaly
