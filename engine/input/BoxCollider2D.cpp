// Collider point test.
#include "engine/input/BoxCollider2D.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace Orlek::Engine {

// Tests a world point against the collider's rectangle in local space, so the object's transform
// applies to the area too, or asks the sprite when both sizes are zero.
bool BoxCollider2D::OverlapPoint(Vector2 world) const {
    if (size.x == 0.0f && size.y == 0.0f) {
        const SpriteRenderer* sprite = gameObject()->GetComponent<SpriteRenderer>();
        return sprite != nullptr && sprite->ContainsWorldPoint(world);
    }
    const Vector3 local = transform()->InverseTransformPoint(Vector3(world));
    // Edges count as inside, and a negative size covers the same area.
    return std::abs(local.x - offset.x) <= std::abs(size.x) * 0.5f &&
           std::abs(local.y - offset.y) <= std::abs(size.y) * 0.5f;
}

}  // namespace Orlek::Engine
