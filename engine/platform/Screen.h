// The screen as the game sees it: the logical design size and the safe area, in screen points.
#pragma once

#include "engine/ui/RectTransform.h"

namespace Orlek::Engine {

/// Screen points are design pixels, origin at the bottom left, y up; the window letterboxes them.
class Screen {
public:
    /// Logical width in points (1080 unless changed).
    static int width();
    /// Logical height in points (1920 unless changed).
    static int height();
    /// Sets the logical size (the safe area becomes the whole screen unless simulated).
    static void SetSize(int width, int height);

    /// The part of the screen not covered by notches or rounded corners.
    static Rect safeArea();
    /// Simulates a device safe area (x, y, width, height in points, y from the bottom).
    static void SetSafeArea(Rect area);
    /// Simulates a notch: `top` points cut from the top and `bottom` from the bottom.
    static void SimulateNotch(float top, float bottom = 0.0f);
    /// Back to 1080 x 1920 with a full-screen safe area.
    static void Reset();
};

}  // namespace Orlek::Engine
