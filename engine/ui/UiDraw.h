// What interface widgets get when they add their draw commands: the list and inherited tint.
#pragma once

#include <vector>

#include "engine/render/Color.h"
#include "engine/render/DrawList.h"

namespace Orlek::Engine {

class RectTransform;

/// Context for one widget's drawing.
struct UiDraw {
    std::vector<DrawCommand>* out = nullptr;
    float screenHeight = 1920.0f;
    /// Tint from above, e.g. a non-interactable button dims everything on it.
    Color tint = Color::White();
};

/// A rectangle transform's drawn box in design pixels (y down), with its world rotation
/// (clockwise degrees on screen) and the pivot as a fraction of the box from the top left.
struct UiBox {
    DrawRect rect;
    float angle = 0.0f;
    float pivotX = 0.5f;
    float pivotY = 0.5f;
    float scale = 1.0f;  ///< world scale (y), for text sizes
    bool flipX = false;
    bool flipY = false;
};

/// The box of `rt` on screen.
UiBox BoxOf(const RectTransform& rt, float screenHeight);

}  // namespace Orlek::Engine
