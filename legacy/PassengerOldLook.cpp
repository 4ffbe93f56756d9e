// Legacy character look.
#include "legacy/PassengerOldLook.h"

#include <cmath>
#include <cstdio>

#include "engine/render/SortingGroup.h"
#include "legacy/PassengerOld.h"

namespace Orlek::Tessaly {

namespace {
// Chooses the picture, layer and drawing order of a character once per frame, after the updates.
// Pictures load only when one of the two paths changes; an empty path or a failed load gives no
// picture. The win picture follows the animation on track 0, the track the character itself plays
// on.
std::shared_ptr<Engine::Sprite> LoadArt(const std::string& path) {
    if (path.empty()) {
        return nullptr;
    }
    std::string error;
    auto sprite = Engine::Sprite::Load(path, &error);
    if (!sprite) {
        std::fprintf(stderr, "legacy character look: %s\n", error.c_str());
        return nullptr;
    }
    sprite->SetPivot(0.5f, 0.0f);  // the feet stand on the anchor
    sprite->SetPixelsPerUnit(PassengerOldLook::kPixelsPerUnit);
    return sprite;
}
}  // namespace

void PassengerOldLook::Awake() {
    body = GetComponent<Engine::SpriteRenderer>();
    passenger = GetComponent<PassengerOld>();
    animation = GetComponent<Engine::SkeletonAnimation>();
}

void PassengerOldLook::RefreshArt() {
    if (art == loadedArt && winArt == loadedWinArt) {
        return;
    }
    // The paths are recorded before loading, so a picture that fails to load is not tried again
    // every frame.
    loadedArt = art;
    loadedWinArt = winArt;
    standing = LoadArt(art);
    winning = LoadArt(winArt);
}

void PassengerOldLook::LateUpdate() {
    RefreshArt();
    Engine::SpriteRenderer* renderer = body.Get();
    PassengerOld* who = passenger.Get();
    if (renderer == nullptr || who == nullptr) {
        return;
    }
    const auto* track = animation ? animation->GetCurrent(0) : nullptr;
    // Without a loaded win picture the standing one stays, even during the win animation.
    const bool wins = track != nullptr && track->animation == who->winAnimationName && winning;
    renderer->sprite = wins ? winning : standing;
    // Only the layer name comes from the group. The order within it comes from height: y = -1.5
    // gives 150, y = 2 gives -200.
    if (const Engine::SortingGroup* group = who->sortingGroup.Get()) {
        renderer->sortingLayerName = group->sortingLayerName;
    }
    // Lower on the screen is nearer: drawn later.
    renderer->sortingOrder = static_cast<int>(std::lround(-transform()->position().y * 100.0f));
}

}  // namespace Orlek::Tessaly
