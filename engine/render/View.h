// The camera's mapping from world units to design pixels (y down) as drawing needs it.
#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"

namespace Orlek::Engine {

class Transform;
class Camera;

/// World -> design pixel mapping of one frame, and the list commands are added to.
struct View {
    Vector3 cameraPosition;
    float unitsPerPoint = 0.01f;
    float screenWidth = 1080.0f;
    float screenHeight = 1920.0f;
    std::vector<DrawCommand>* out = nullptr;

    /// The mapping of `camera`, or of a default camera (size 9.6 at the origin) when null.
    static View Of(const Camera* camera);
    /// A world point in design pixels, y down.
    Vector2 ToDesign(Vector3 world) const;
    /// A sprite placed at `transform` with its pivot on the position (flips mirror about it).
    QuadCommand SpriteQuad(const std::shared_ptr<const Sprite>& sprite, const Transform& transform,
                           Color color, bool flipX, bool flipY) const;
    /// The same for a picture at a world position, rotation (degrees) and scale of its own.
    QuadCommand PlacedQuad(const std::shared_ptr<const Sprite>& sprite, Vector3 position,
                           float rotation, Vector2 scale, Color color, bool flipX,
                           bool flipY) const;
};

}  // namespace Orlek::Engine
