// Sprite bounds in world space.
#include "engine/render/SpriteRenderer.h"

#include <cmath>
#include <utility>

#include "engine/scene/Transform.h"

namespace Orlek::Engine {

void SpriteRenderer::Draw(const View& view) const {
    if (!sprite || view.out == nullptr) {
        return;
    }
    QuadCommand quad = view.SpriteQuad(sprite, *transform(), color, flipX, flipY);
    const float offset = textureOffset.x - std::floor(textureOffset.x);
    if (offset == 0.0f || quad.angle != 0.0f) {
        view.out->push_back(quad);
        return;
    }
    // A scrolled texture shows the picture from `offset` on, then wraps round to its start.
    QuadCommand first = quad;
    first.uv = {offset, 0.0f, 1.0f - offset, 1.0f};
    first.dst.w = quad.dst.w * (1.0f - offset);
    QuadCommand second = quad;
    second.uv = {0.0f, 0.0f, offset, 1.0f};
    second.dst.x = quad.dst.x + first.dst.w;
    second.dst.w = quad.dst.w * offset;
    if (quad.flipX) {
        // Mirrored, the wrapped start shows on the left.
        second.dst.x = quad.dst.x;
        first.dst.x = quad.dst.x + second.dst.w;
    }
    view.out->push_back(first);
    view.out->push_back(second);
}

Vector2 SpriteRenderer::WorldSize() const {
    if (!sprite) {
        return {};
    }
    const Vector3 scale = transform()->lossyScale();
    return {sprite->width() / sprite->pixelsPerUnit() * std::abs(scale.x),
            sprite->height() / sprite->pixelsPerUnit() * std::abs(scale.y)};
}

bool SpriteRenderer::ContainsWorldPoint(Vector2 world) const {
    if (!sprite) {
        return false;
    }
    const Vector3 local = transform()->InverseTransformPoint(Vector3(world));
    // In local space the sprite spans its native size in units around the pivot.
    const float w = sprite->width() / sprite->pixelsPerUnit();
    const float h = sprite->height() / sprite->pixelsPerUnit();
    const float px = flipX ? 1.0f - sprite->pivotX() : sprite->pivotX();
    const float py = flipY ? 1.0f - sprite->pivotY() : sprite->pivotY();
    const float left = -px * w;
    const float bottom = -py * h;
    return local.x >= left && local.x <= left + w && local.y >= bottom && local.y <= bottom + h;
}

}  // namespace Orlek::Engine
