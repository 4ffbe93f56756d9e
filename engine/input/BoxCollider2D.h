// Makes a world object take pointer input over a rectangle (the sprite's bounds by default).
#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Orlek::Engine {

/// A rectangle in the object's local space that catches taps; size 0 x 0 uses the bounds of
/// the SpriteRenderer on the same object.
class BoxCollider2D : public Component {
public:
    Vector2 size;    ///< local units; zero follows the sprite
    Vector2 offset;  ///< centre offset in local units (ignored when following the sprite)

    /// True when the world point is on the rectangle.
    bool OverlapPoint(Vector2 world) const;
};

}  // namespace Orlek::Engine
