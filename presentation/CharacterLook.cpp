// Character look. Every character comes from the same template; the game manager hands each its
// art through the skeleton, so the picture follows the object wherever it is moved.
#include "presentation/CharacterLook.h"

#include <cstdio>

#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "play/Passenger.h"
#include "presentation/WorldDrawOrder.h"
#include "ui/BubbleTop.h"

namespace Orlek::Tessaly {

namespace {

std::shared_ptr<Engine::Sprite> LoadCharacterArt(const std::string& path) {
    if (path.empty()) {
        return nullptr;
    }
    std::string error;
    auto sprite = Engine::Sprite::Load(path, &error);
    if (!sprite) {
        std::fprintf(stderr, "character look: %s\n", error.c_str());
        return nullptr;
    }
    sprite->SetPivot(0.5f, 0.0f);  // the feet
    sprite->SetPixelsPerUnit(1.0f);
    return sprite;
}

}  // namespace

void CharacterLook::RefreshArt() {
    const Engine::SkeletonAnimation* skeleton = animation.Get();
    if (skeleton == nullptr || skeleton->skeletonData == loaded) {
        return;
    }
    loaded = skeleton->skeletonData;
    standing = LoadCharacterArt(loaded.art);
    winning = LoadCharacterArt(loaded.winArt);
}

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
    RefreshArt();
    PlaceBubble();
    Engine::SpriteRenderer* renderer = body.Get();
    Passenger* who = passenger.Get();
    if (renderer == nullptr || who == nullptr) {
        return;
    }
    const Engine::SkeletonAnimation::TrackEntry* track =
        animation ? animation->GetCurrent(0) : nullptr;
    const bool wins = track != nullptr && track->animation == who->winAnimationName && winning;
    renderer->sprite = wins ? winning : standing;

    const bool seated = who->Location() == ObjectLocation::OnBoat;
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
    if (Engine::SpriteRenderer* ground = shadow.Get()) {
        if (ground->enabled() == seated) {
            ground->SetEnabled(!seated);
        }
        ground->sortingOrder = order - 1;
    }
}

}  // namespace Orlek::Tessaly
