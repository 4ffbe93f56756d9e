// The orthographic camera that maps world units to screen points.
#pragma once

#include "engine/math/Vector.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"

namespace Orlek::Engine {

/// Orthographic camera. World units: 100 design pixels per unit at the default size 9.6, which
/// shows the 1920-pixel design height; world y grows upwards, the camera's position is the centre.
/// Screen points are design pixels with the origin at the bottom left, y up.
class Camera : public Component {
public:
    /// Half the visible height in world units.
    float orthographicSize = 9.6f;
    /// Colour of the empty background.
    Color backgroundColor = Color::Black();

    /// The first active camera of the loaded scenes, or nullptr.
    static Camera* main();

    /// A screen point (z ignored) as a world point (z = 0).
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// A world point as a screen point (z = 0).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// World units per screen point.
    float UnitsPerPoint() const;
};

}  // namespace Orlek::Engine
