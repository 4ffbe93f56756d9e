// Draws a sprite at its object's transform in the world, sorted by layer and order.
#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenTargets.h"

namespace Orlek::Engine {

/// A world-space picture; its pivot sits on the transform's position.
class SpriteRenderer : public Renderer, public IFadeTarget {
public:
    std::shared_ptr<Sprite> sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    /// Scrolls the picture horizontally inside its bounds, wrapping (a material texture offset).
    Vector2 textureOffset;

    void Draw(const View& view) const override;
    float GetAlpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }

    /// World-space size of the sprite at this transform's scale (0 x 0 without a sprite).
    Vector2 WorldSize() const;
    /// True when the world point lies on the sprite's rectangle (rotation and scale included).
    bool ContainsWorldPoint(Vector2 world) const;
};

}  // namespace Orlek::Engine
