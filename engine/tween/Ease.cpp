// Easing formulas (Back curves with the customary overshoot of 1.70158).
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Orlek::Engine {

float EaseValue(Ease ease, float t) {
    // Progress outside the range holds at the ends: 1.2 is treated as 1.
    t = std::clamp(t, 0.0f, 1.0f);
    constexpr float kBack = 1.70158f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            // Both halves give 0.5 at t = 0.5, so the curve has no jump.
            return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        case Ease::InBack:
            // Dips below zero first: t = 0.5 gives about -0.088.
            return t * t * ((kBack + 1.0f) * t - kBack);
        case Ease::OutBack: {
            // u runs from -1 to 0, mirroring InBack; t = 0.5 gives about 1.088.
            const float u = t - 1.0f;
            return u * u * ((kBack + 1.0f) * u + kBack) + 1.0f;
        }
        case Ease::InOutBack: {
            constexpr float k = kBack * 1.525f;
            const float u = t * 2.0f;
            if (u < 1.0f) {
                return 0.5f * (u * u * ((k + 1.0f) * u - k));
            }
            // Second half, with v from -1 to 0; at v = -1 it gives 0.5, where the first half ends.
            const float v = u - 2.0f;
            return 0.5f * (v * v * ((k + 1.0f) * v + k) + 2.0f);
        }
        case Ease::InOutSine:
            return -0.5f * (std::cos(std::numbers::pi_v<float> * t) - 1.0f);
    }
    // Reached only by a value outside the enum, which is treated as Linear.
    return t;
}

}  // namespace Orlek::Engine
