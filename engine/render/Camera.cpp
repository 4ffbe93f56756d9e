// Camera mapping between world and screen.
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/scene/FindObject.h"
#include "engine/scene/Transform.h"

namespace Orlek::Engine {

// Converts between screen points and world units with one scale taken from the visible height,
// matching the screen's middle to the camera's position; both directions read the current screen
// size at each call.
Camera* Camera::main() {
    return FindObjectOfType<Camera>();
}

float Camera::UnitsPerPoint() const {
    const float h = static_cast<float>(Screen::height());
    // At size 9.6 and height 1920 this is 19.2 / 1920 = 0.01 units per point.
    return h > 0.0f ? 2.0f * orthographicSize / h : 0.0f;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 centre = transform()->position();
    const float upp = UnitsPerPoint();
    return {centre.x + (screen.x - static_cast<float>(Screen::width()) * 0.5f) * upp,
            centre.y + (screen.y - static_cast<float>(Screen::height()) * 0.5f) * upp, 0.0f};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 centre = transform()->position();
    const float upp = UnitsPerPoint();
    // A zero scale has no inverse, so the origin is returned instead of dividing.
    if (upp <= 0.0f) {
        return {};
    }
    return {static_cast<float>(Screen::width()) * 0.5f + (world.x - centre.x) / upp,
            static_cast<float>(Screen::height()) * 0.5f + (world.y - centre.y) / upp, 0.0f};
}

}  // namespace Orlek::Engine
