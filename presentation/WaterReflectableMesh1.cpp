// Character reflections. A graphic in the interface layer is placed by its screen point; a
// skeleton in the world (every character of this game) by its world position.
#include "presentation/WaterReflectableMesh1.h"

#include "data/Const.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Orlek::Tessaly {

void WaterReflectableMesh1::Start() {
    if (!divided) {
        DivideByScale(transform()->localScale());
        divided = true;
    }
    localScale = {Const::ReflectCharacterScale.x, Const::ReflectCharacterScale.y,
                  Const::ReflectCharacterScale.z};
}

void WaterReflectableMesh1::InitAfterInstantiate(Engine::GameObject* objShadow) {
    if (objShadow == nullptr) {
        return;
    }
    if (!divided) {
        // Handed over before the first frame: the character's scale now is its created scale.
        Start();
    }
    Engine::SkeletonAnimation* graphic = currentSkeletalGraphic.Get();
    mainTransform = graphic != nullptr ? graphic->transform() : transform();
    reflectTrans = objShadow->transform();
    reflectAnim = objShadow->GetComponent<Engine::SkeletonAnimation>();
    // The mirror shows the character's own rig, skin and pose, faded.
    if (Engine::SkeletonAnimation* mirror = reflectAnim.Get(); mirror != nullptr && graphic) {
        mirror->skeletonData = graphic->skeletonData;
        mirror->initialSkinName = graphic->Skin();
        mirror->tint = reflectionTint;
        mirror->poseSource = graphic;
        mirror->Initialize();
    }
    objShadow->SetActive(true);
    isInited = true;
}

void WaterReflectableMesh1::UpdateRelectGoPosAndScale() {
    const Engine::Transform* source = mainTransform.Get();
    Engine::Transform* mirror = reflectTrans.Get();
    if (source == nullptr || mirror == nullptr) {
        return;
    }
    const Engine::Vector3 s = source->localScale();
    const Engine::Vector3 p = source->position();
    const Engine::Vector3 offset = OffsetAt(s);
    Engine::Vector3 placed{p.x + offset.x, p.y + offset.y, 0.0f};
    // The offset is added in screen units, before the conversion.
    const Engine::Camera* camera = Engine::Camera::main();
    if (camera != nullptr && source->gameObject()->GetComponent<Engine::RectTransform>()) {
        const Engine::Vector3 w = camera->ScreenToWorldPoint(placed);
        placed = {w.x, w.y, 0.0f};
    }
    mirror->SetPosition(placed);
    mirror->SetLocalScale(ScaleAt(s));
}

void WaterReflectableMesh1::LateUpdate() {
    if (!isInited) {
        return;
    }
    UpdateRelectGoPosAndScale();
    const Engine::SkeletonAnimation* graphic = currentSkeletalGraphic.Get();
    Engine::SkeletonAnimation* mirror = reflectAnim.Get();
    if (graphic == nullptr || mirror == nullptr) {
        return;
    }
    if (graphic->skeletonData != mirror->skeletonData || graphic->Skin() != mirror->Skin()) {
        mirror->skeletonData = graphic->skeletonData;
        mirror->SetSkin(graphic->Skin());
    }
    if (const Engine::SkeletonAnimation::TrackEntry* track = graphic->GetCurrent(0)) {
        mirror->loop = track->loop;
        mirror->SetAnimationName(track->animation);
    }
}

}  // namespace Orlek::Tessaly
