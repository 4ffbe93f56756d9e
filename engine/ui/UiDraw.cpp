// Placing a rectangle transform on screen.
#include "engine/ui/UiDraw.h"

#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Orlek::Engine {

// Converts a rectangle with y up into a box with y down, leaving rotation as a separate angle
// about the pivot.
UiBox BoxOf(const RectTransform& rt, float screenHeight) {
    UiBox box;
    const Transform& t = *rt.transform();
    const Rect local = rt.rect();
    const Vector3 scale = t.lossyScale();
    const Vector3 pivot = t.position();
    box.flipX = scale.x < 0.0f;
    box.flipY = scale.y < 0.0f;
    const float sx = std::abs(scale.x);
    const float sy = std::abs(scale.y);
    const float w = local.width * sx;
    const float h = local.height * sy;
    // Offsets of the rectangle from the pivot, mirrored by a negative scale.
    const float left = box.flipX ? -(local.x + local.width) * sx : local.x * sx;
    const float bottom = box.flipY ? -(local.y + local.height) * sy : local.y * sy;
    // The box's top edge is measured down from the screen's top: pivot 960, bottom offset -50 and
    // height 100 on a 1920 high screen give 910.
    box.rect = {pivot.x + left, screenHeight - (pivot.y + bottom + h), w, h};
    // An empty box falls back to the middle instead of dividing by zero.
    box.pivotX = w > 0.0f ? -left / w : 0.5f;
    box.pivotY = h > 0.0f ? (bottom + h) / h : 0.5f;
    box.angle = -t.rotation();
    box.scale = sy;
    return box;
}

}  // namespace Orlek::Engine
