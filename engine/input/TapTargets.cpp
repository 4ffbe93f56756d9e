// Tap targets: found by hit testing each candidate's centre, so they match what a tap does.
#include "engine/input/TapTargets.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Runtime.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/HitTest.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace Orlek::Engine {

namespace {

// A rectangle given in the object's local units, as a screen rectangle.
bool LocalBoxToScreen(const GameObject& object, Vector2 centre, Vector2 size, Rect& out) {
    // World objects need the main camera to have a place on screen; without one they get no
    // rectangle.
    const Camera* camera = Camera::main();
    if (camera == nullptr) {
        return false;
    }
    // Starting from the opposite extremes makes the first corner replace both bounds.
    Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 hi{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    // All four corners are projected because a turned box no longer has its extremes at two known
    // corners. The result is the upright rectangle around them, larger than the box itself when it
    // is tilted.
    for (const float sx : {-0.5f, 0.5f}) {
        for (const float sy : {-0.5f, 0.5f}) {
            const Vector3 local{centre.x + sx * size.x, centre.y + sy * size.y, 0.0f};
            const Vector2 screen =
                camera->WorldToScreenPoint(object.transform()->TransformPoint(local)).xy();
            lo = {std::min(lo.x, screen.x), std::min(lo.y, screen.y)};
            hi = {std::max(hi.x, screen.x), std::max(hi.y, screen.y)};
        }
    }
    out = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    return true;
}

bool SpriteBox(const SpriteRenderer& r, Vector2& centre, Vector2& size) {
    if (!r.sprite) {
        return false;
    }
    const Sprite& s = *r.sprite;
    // Flipping mirrors the pivot, given as a fraction of the size: 0.25 becomes 0.75.
    const float px = r.flipX ? 1.0f - s.pivotX() : s.pivotX();
    const float py = r.flipY ? 1.0f - s.pivotY() : s.pivotY();
    size = {s.width() / s.pixelsPerUnit(), s.height() / s.pixelsPerUnit()};
    // The pivot sits at the local origin, so the centre is offset from it: a sprite 2 units wide
    // with px 0 has its centre at x = 1, and with px 0.5 at 0.
    centre = {(0.5f - px) * size.x, (0.5f - py) * size.y};
    return true;
}

GameObject* ReceiverOf(GameObject* hit) {
    if (hit == nullptr) {
        return nullptr;
    }
    // A click receiver wins even when it is a parent further up than an object that only handles
    // Down.
    if (GameObject* click = PointerDispatch::ClickReceiver(hit)) {
        return click;
    }
    return PointerDispatch::DownReceiver(hit);
}

// Looks at the object's own components only; a parent's handler counts when the walk reaches that
// parent.
bool TakesTaps(const GameObject& object) {
    for (Component* c : object.components()) {
        if ((dynamic_cast<IPointerClickHandler*>(c) != nullptr ||
             dynamic_cast<IPointerDownHandler*>(c) != nullptr) &&
            c->isActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

void Collect(GameObject& object, std::vector<GameObject*>& out) {
    if (!object.activeInHierarchy()) {
        return;
    }
    Rect rect;
    // The order matters: the rectangle must be filled before its centre is hit tested. An object
    // is left out when something else takes the tap there, including its own child with a click
    // handler; a child without handlers passes the tap up and does not exclude it.
    if (TakesTaps(object) && ScreenRectOf(object, rect) &&
        TapReceiverAt(rect.center()) == &object) {
        out.push_back(&object);
    }
    for (Transform* child : object.transform()->children()) {
        Collect(*child->gameObject(), out);
    }
}

}  // namespace

bool ScreenRectOf(const GameObject& object, Rect& out) {
    // An interface box is used as it stands, without going through the camera.
    if (const RectTransform* rt = object.GetComponent<RectTransform>()) {
        out = rt->worldRect();
        return true;
    }
    const BoxCollider2D* collider = object.GetComponent<BoxCollider2D>();
    const SpriteRenderer* renderer = object.GetComponent<SpriteRenderer>();
    // A collider of size (0, 0) falls through to the sprite's bounds; one non-zero side is enough
    // to use the collider.
    if (collider != nullptr && (collider->size.x != 0.0f || collider->size.y != 0.0f)) {
        return LocalBoxToScreen(object, collider->offset, collider->size, out);
    }
    Vector2 centre;
    Vector2 size;
    if (renderer != nullptr && SpriteBox(*renderer, centre, size)) {
        return LocalBoxToScreen(object, centre, size, out);
    }
    return false;
}

GameObject* TapReceiverAt(Vector2 screenPoint) {
    return ReceiverOf(HitTest(screenPoint));
}

// Builds the list afresh by walking each scene, parents before children. The pointers are plain,
// so they must not be kept past anything that may destroy objects.
std::vector<GameObject*> TapTargets() {
    std::vector<GameObject*> targets;
    Runtime* runtime = Runtime::TryCurrent();
    if (runtime == nullptr) {
        return targets;
    }
    for (Scene* scene : runtime->scenes().loadedScenes()) {
        for (GameObject* root : scene->rootGameObjects()) {
            Collect(*root, targets);
        }
    }
    return targets;
}

// Calls the dispatcher directly, with no hit test and no entry in PointerInput's presses, so a
// covered target still hears the tap.
void TapObject(GameObject& target) {
    Rect rect;
    PointerEventData data;
    // Without a rectangle the event keeps the default position (0, 0) and is still sent.
    if (ScreenRectOf(target, rect)) {
        data.position = rect.center();
    }
    data.pressPosition = data.position;
    data.pressTime = Time::timeAsDouble();
    // A Down or Up handler may destroy the target, so it is checked again before each following
    // step.
    const Ref<GameObject> keep(&target);
    PointerDispatch::Down(&target, data);
    if (keep) {
        PointerDispatch::Up(keep.Get(), data);
    }
    if (keep) {
        PointerDispatch::Click(keep.Get(), data);
    }
}

GameObject* NearestInDirection(const std::vector<GameObject*>& targets, const GameObject& from,
                               Vector2 direction) {
    Rect origin;
    if (!ScreenRectOf(from, origin)) {
        return nullptr;
    }
    const Vector2 start = origin.center();
    GameObject* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (GameObject* target : targets) {
        Rect rect;
        if (target == &from || !ScreenRectOf(*target, rect)) {
            continue;
        }
        const Vector2 delta{rect.center().x - start.x, rect.center().y - start.y};
        const float along = delta.x * direction.x + delta.y * direction.y;
        // Skips targets behind, level with, or no more than one point ahead of the start.
        if (along <= 1.0f) {
            continue;
        }
        // The cross product with a unit direction gives the sideways distance; a longer direction
        // would scale both terms and upset the one-point limit.
        const float across = std::fabs(delta.x * direction.y - delta.y * direction.x);
        // Straight ahead beats a little nearer but far to the side.
        const float score = along + 2.0f * across;
        // Going right, a target at (100, 0) from the start scores 100 and beats one at (60, 40),
        // which scores 60 + 2 * 40 = 140. On a tie the earlier target stays.
        if (score < bestScore) {
            bestScore = score;
            best = target;
        }
    }
    return best;
}

}  // namespace Orlek::Engine
