// Reflection placement arithmetic.
#include "presentation/ReflectionPlacement.h"

namespace Orlek::Tessaly {

void ReflectionPlacement::DivideByScale(Engine::Vector3 s) {
    // A zero axis has no defined behaviour; the offset is kept as authored on it.
    localPosition = {s.x != 0.0f ? localPosition.x / s.x : localPosition.x,
                     s.y != 0.0f ? localPosition.y / s.y : localPosition.y,
                     s.z != 0.0f ? localPosition.z / s.z : localPosition.z};
}

Engine::Vector3 ReflectionPlacement::OffsetAt(Engine::Vector3 s) const {
    return {localPosition.x * s.x, localPosition.y * s.y, localPosition.z * s.z};
}

Engine::Vector3 ReflectionPlacement::ScaleAt(Engine::Vector3 s) const {
    return {s.x * localScale.x, s.y * localScale.y, s.z * localScale.z};
}

}  // namespace Orlek::Tessaly
