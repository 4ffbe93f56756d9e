// Interface skeleton: the world skeleton's drawing, mapped from canvas points to the screen.
#include "engine/skeleton/SkeletonGraphic.h"

#include "engine/render/View.h"
#include "engine/scene/GameObject.h"

namespace Orlek::Engine {

void SkeletonGraphic::Awake() {
    Graphic::Awake();
    raycastTarget = false;
    SkeletonAnimation* skeleton = GetComponent<SkeletonAnimation>();
    if (skeleton == nullptr) {
        skeleton = gameObject()->AddComponent<SkeletonAnimation>();
    }
    animation_ = skeleton;
}

void SkeletonGraphic::Draw(const UiDraw& ui) const {
    const SkeletonAnimation* skeleton = animation_.Get();
    if (skeleton == nullptr || ui.out == nullptr) {
        return;
    }
    // Canvas space is in screen points, y up: a view with one point per unit, centred so that
    // a canvas point lands on the same design point.
    View view;
    view.unitsPerPoint = 1.0f;
    view.screenWidth = 0.0f;
    view.screenHeight = ui.screenHeight;
    view.cameraPosition = Vector3{0.0f, ui.screenHeight * 0.5f, 0.0f};
    view.out = ui.out;
    skeleton->DrawTinted(view, skeleton->tint * color * ui.tint);
}

}  // namespace Orlek::Engine
