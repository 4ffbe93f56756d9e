// Hit testing in reverse drawing order.
#include "engine/input/HitTest.h"

#include <algorithm>
#include <vector>

#include "engine/input/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FindObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Orlek::Engine {

namespace {

// Finds the topmost object under a screen point, trying UI graphics first and world colliders only
// when no graphic takes it. Both groups are walked from last drawn to first, and the first match
// ends the search. UI rectangles are tested with the screen point itself, colliders with the
// camera's world point.
bool UiContains(const Graphic& g, Vector2 point) {
    const RectTransform* rt = g.rectTransform();
    if (rt == nullptr) {
        return false;
    }
    const Vector3 local = rt->transform()->InverseTransformPoint(Vector3(point));
    return rt->rect().Contains(local.xy());
}

}  // namespace

GameObject* HitTest(Vector2 screenPoint) {
    if (Runtime::TryCurrent() == nullptr) {
        return nullptr;
    }
    const DrawOrder order = DrawOrder::Collect();
    for (auto it = order.ui.rbegin(); it != order.ui.rend(); ++it) {
        // A graphic that is not interactable or not a raycast target lets the point through to
        // whatever lies beneath.
        if (it->interactable && it->graphic->raycastTarget &&
            UiContains(*it->graphic, screenPoint)) {
            return it->graphic->gameObject();
        }
    }
    const Camera* camera = Camera::main();
    // Without a main camera there is no world point, so only UI can be hit.
    if (camera == nullptr) {
        return nullptr;
    }
    const Vector2 world = camera->ScreenToWorldPoint(Vector3(screenPoint)).xy();
    // Drawn-on-top first: sort by the object's sprite renderer, keeping hierarchy order on ties;
    // each key is found once, not at every comparison.
    struct Keyed {
        std::pair<int, int> key;
        const BoxCollider2D* collider;
    };
    std::vector<Keyed> colliders;
    const int defaultLayer = SortingLayers::Order("Default");
    for (const BoxCollider2D* c : FindObjectsOfType<BoxCollider2D>()) {
        if (c->isActiveAndEnabled()) {
            const SpriteRenderer* r = c->gameObject()->GetComponent<SpriteRenderer>();
            // A collider without a sprite sorts as order 0 on the default layer.
            colliders.push_back({r == nullptr ? std::pair{defaultLayer, 0}
                                              : std::pair{SortingLayers::Order(r->sortingLayerName),
                                                          r->sortingOrder},
                                 c});
        }
    }
    // Pairs compare layer first, so (1, 0) lies above (0, 9). The walk below is reversed, so of
    // two equal keys the one found later is tested first.
    std::stable_sort(colliders.begin(), colliders.end(),
                     [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    for (auto it = colliders.rbegin(); it != colliders.rend(); ++it) {
        if (it->collider->OverlapPoint(world)) {
            return it->collider->gameObject();
        }
    }
    return nullptr;
}

}  // namespace Orlek::Engine
