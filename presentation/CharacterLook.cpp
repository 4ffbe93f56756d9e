// Character look. Every character comes from the same template; the game manager hands each its
// rig through the skeleton, so the picture follows the object wherever it is moved.
#include "presentation/CharacterLook.h"

#include <cstdio>

#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "play/Passenger.h"
#include "presentation/WaterReflectableMesh1.h"
#include "presentation/WorldDrawOrder.h"
#include "ui/BubbleTop.h"

namespace Orlek::Tessaly {

// The bubble is interface: its anchor goes to the screen point of the top of the standing
// picture, and it grows and shrinks with the character.
void CharacterLook::PlaceBubble() const {
    const Engine::Camera* camera = Engine::Camera::main();
    const Engine::Sprite* picture = standing.get();
    if (camera == nullptr || picture == nullptr) {
        return;
    }
    const float top = picture->height() * (1.0f - picture->pivotY()) / picture->pixelsPerUnit();
    const Engine::Vector3 head =
        camera->WorldToScreenPoint(transform()->TransformPoint(Engine::Vector3{0.0f, top, 0.0f}));
    const float size = transform()->lossyScale().y / camera->UnitsPerPoint();
    for (Engine::Transform* child : transform()->children()) {
        if (child->gameObject()->GetComponent<BubbleTop>() == nullptr) {
            continue;
        }
        child->SetPosition(Engine::Vector3{head.x, head.y, 0.0f});
        const Engine::Vector3 parentScale = transform()->lossyScale();
        if (parentScale.x != 0.0f && parentScale.y != 0.0f) {
            child->SetLocalScale(Engine::Vector3{size / parentScale.x, size / parentScale.y, 1.0f});
        }
    }
}

bool CharacterLook::IsHighlighted() const {
    const Passenger* who = passenger.Get();
    return who != nullptr && who->IsHighlighted();
}

void CharacterLook::LateUpdate() {
    Engine::SkeletonAnimation* skeleton = animation.Get();
    Engine::SpriteRenderer* renderer = body.Get();
    if (skeleton != nullptr && skeleton->DrawsParts()) {
        standing = skeleton->MainPicture();
        if (renderer != nullptr) {
            renderer->sprite = standing;
            if (renderer->enabled()) {
                renderer->SetEnabled(false);  // the parts draw it
            }
        }
    }
    PlaceBubble();
    Passenger* who = passenger.Get();
    if (renderer == nullptr || who == nullptr) {
        return;
    }

    const bool seated = who->Location() == ObjectLocation::OnBoat;
    // On a bank the mirror lies under the bank's picture: not drawing it saves the frame the
    // cost of repainting the bank over it.
    if (const WaterReflectableMesh1* water = mirror.Get()) {
        if (Engine::SkeletonAnimation* image = water->reflectAnim.Get();
            image != nullptr && image->enabled() != seated) {
            image->SetEnabled(seated);
        }
    }
    int order = WorldDrawOrder::ForHeight(transform()->position().y);
    if (seated) {
        if (Engine::Transform* boat = who->BoardedBoat()) {
            order =
                WorldDrawOrder::ForHeight(boat->position().y) + WorldDrawOrder::kSeatedAboveBoat;
        }
    }
    if (IsHighlighted()) {
        order += WorldDrawOrder::kHighlighted;
    }
    // Lifted into an overlay (the tutorial's rower): sorted with the overlay's group.
    if (const Engine::Transform* parent = transform()->parent()) {
        if (const auto* group = parent->gameObject()->GetComponent<Engine::SortingGroup>()) {
            order += group->sortingOrder;
        }
    }
    renderer->sortingOrder = order;
    if (skeleton != nullptr) {
        skeleton->SetSorting(renderer->sortingLayerName, order);
    }
    if (Engine::SpriteRenderer* ground = shadow.Get()) {
        if (ground->enabled() == seated) {
            ground->SetEnabled(!seated);
        }
        ground->sortingOrder = order - 1;
    }
}

}  // namespace Orlek::Tessaly
