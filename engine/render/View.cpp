// World-to-design mapping and sprite placement.
#include "engine/render/View.h"

#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Orlek::Engine {

// Maps world positions, y up, to design pixels, y down, and places sprites there as quads. Of
// builds the mapping from the screen size and the camera, ToDesign applies it to a point, and
// SpriteQuad passes a transform's position, rotation and scale to PlacedQuad, which works out the
// rectangle.
View View::Of(const Camera* camera) {
    View view;
    view.screenWidth = static_cast<float>(Screen::width());
    view.screenHeight = static_cast<float>(Screen::height());
    const float size = camera != nullptr ? camera->orthographicSize : 9.6f;
    // The camera size is half the visible height: 9.6 on a screen 1920 high gives 19.2 / 1920 =
    // 0.01 units per point.
    view.unitsPerPoint = 2.0f * size / view.screenHeight;
    if (camera != nullptr) {
        view.cameraPosition = camera->transform()->position();
    }
    return view;
}

Vector2 View::ToDesign(Vector3 world) const {
    const float x = screenWidth * 0.5f + (world.x - cameraPosition.x) / unitsPerPoint;
    const float y = screenHeight * 0.5f + (world.y - cameraPosition.y) / unitsPerPoint;
    // The camera's position lands at the screen's centre; y is flipped last.
    return {x, screenHeight - y};
}

QuadCommand View::SpriteQuad(const std::shared_ptr<const Sprite>& sprite,
                             const Transform& transform, Color color, bool flipX,
                             bool flipY) const {
    const Vector3 scale = transform.lossyScale();
    return PlacedQuad(sprite, transform.position(), transform.rotation(), {scale.x, scale.y}, color,
                      flipX, flipY);
}

QuadCommand View::PlacedQuad(const std::shared_ptr<const Sprite>& sprite, Vector3 position,
                             float rotation, Vector2 scale, Color color, bool flipX,
                             bool flipY) const {
    QuadCommand quad;
    quad.sprite = sprite;
    quad.color = color;
    // Leaves before the division below; the quad returned has only its sprite and colour set.
    if (!sprite || unitsPerPoint <= 0.0f) {
        return quad;
    }
    // A negative scale mirrors like a flip.
    quad.flipX = flipX != (scale.x < 0.0f);
    // A flip and a negative scale cancel each other out.
    quad.flipY = flipY != (scale.y < 0.0f);
    const float pointsPerUnit = 1.0f / unitsPerPoint;
    const float w = sprite->width() / sprite->pixelsPerUnit() * std::abs(scale.x) * pointsPerUnit;
    const float h = sprite->height() / sprite->pixelsPerUnit() * std::abs(scale.y) * pointsPerUnit;
    const float px = quad.flipX ? 1.0f - sprite->pivotX() : sprite->pivotX();
    // The sprite measures its pivot from the bottom, the quad from the top: an unflipped pivotY of
    // 0 becomes 1, so the picture stands on the point.
    const float pyFromTop = quad.flipY ? sprite->pivotY() : 1.0f - sprite->pivotY();
    const Vector2 at = ToDesign(position);
    quad.dst = {at.x - px * w, at.y - pyFromTop * h, w, h};
    quad.fullW = w;
    quad.fullH = h;
    quad.pivotX = px;
    quad.pivotY = pyFromTop;
    // World rotation is counter-clockwise with y up; on screen that is clockwise negative.
    quad.angle = -rotation;
    return quad;
}

}  // namespace Orlek::Engine
