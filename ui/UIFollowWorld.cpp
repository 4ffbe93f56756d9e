// World-to-screen following.
#include "ui/UIFollowWorld.h"

#include "engine/render/Camera.h"

namespace Orlek::Tessaly {

// Projects a point on the target through the main camera and takes over the screen position and
// the x and y scale, dropping depth. Without a target or a camera the object keeps its last place
// and size.
void UIFollowWorld::LateUpdate() {
    const Engine::Transform* followed = target.Get();
    const Engine::Camera* camera = Engine::Camera::main();
    if (followed == nullptr || camera == nullptr) {
        return;
    }
    const Engine::Vector3 screen = camera->WorldToScreenPoint(followed->TransformPoint(localPoint));
    transform()->SetPosition(Engine::Vector3{screen.x, screen.y, 0.0f});
    const Engine::Vector3 scale = followed->lossyScale();
    transform()->SetLocalScale(Engine::Vector3{scale.x, scale.y, 1.0f});
}

}  // namespace Orlek::Tessaly
