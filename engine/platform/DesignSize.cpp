// Design size per screen shape.
#include "engine/platform/DesignSize.h"

#include <cmath>

namespace Orlek::Engine {

// Keeps 1080 x 1920 as the minimum and grows one side to the screen's aspect: 1440 x 3200 gives
// 1080 x 2400, 1536 x 2048 gives 1440 x 1920.
Vector2 DesignSizeFor(float pixelW, float pixelH) {
    constexpr float kWidth = 1080.0f;
    constexpr float kHeight = 1920.0f;
    if (pixelW <= 0.0f || pixelH <= 0.0f) {
        return {kWidth, kHeight};
    }
    const float aspect = pixelW / pixelH;
    if (aspect < kWidth / kHeight) {
        return {kWidth, std::round(kWidth / aspect)};
    }
    return {std::round(kHeight * aspect), kHeight};
}

}  // namespace Orlek::Engine
