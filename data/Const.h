// Process-wide layout values: the device's safe area and the scale of water reflections.
#pragma once

namespace Orlek::Tessaly::Const {

/// A screen rectangle.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

/// A scale or position in three axes.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

/// The device's safe area; all zero until the layout code sets it (main thread only).
inline Rect SafeArea{};

/// Scale of a character's mirror image in the water: flipped vertically.
inline constexpr Vector3 ReflectCharacterScale{0.75f, -0.75f, 0.75f};

}  // namespace Orlek::Tessaly::Const
