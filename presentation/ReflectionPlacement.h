// The offset, turn and scale every water reflection is authored with, and the placement rule
// they share: the offset follows the source's scale, the reflection is mirrored by a negative y.
#pragma once

#include "engine/math/Vector.h"

namespace Orlek::Tessaly {

/// Fields shared by the four reflection components, with their defaults.
struct ReflectionPlacement {
    /// Offset from the source; divided once by the source's scale at creation.
    Engine::Vector3 localPosition{0.0f, -0.25f, 0.0f};
    /// Euler angles in degrees (only z turns a 2D picture), applied once at creation.
    Engine::Vector3 localRotation{0.0f, 0.0f, 0.0f};
    /// Scale relative to the source's; the negative y mirrors the picture.
    Engine::Vector3 localScale{0.9f, -0.9f, 0.9f};

    /// Makes the offset relative to the source's scale `s` at creation (axes of 0 are left).
    void DivideByScale(Engine::Vector3 s);
    /// The offset at the source's current scale `s`.
    Engine::Vector3 OffsetAt(Engine::Vector3 s) const;
    /// The reflection's local scale for the source's current scale `s`.
    Engine::Vector3 ScaleAt(Engine::Vector3 s) const;
};

}  // namespace Orlek::Tessaly
