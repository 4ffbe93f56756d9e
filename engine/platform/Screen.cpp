// Screen size and safe area state.
#include "engine/platform/Screen.h"

#include <algorithm>
#include <optional>

namespace Orlek::Engine {

namespace {

// Keeps one process-wide logical size with an optional safe area; while none is set, the area is
// worked out from the current size at each call.
struct ScreenState {
    int width = 1080;
    int height = 1920;
    std::optional<Rect> safeArea;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}

void Screen::SetSize(int width, int height) {
    // At least one point each way. A safe area set earlier is left as it is.
    State().width = std::max(1, width);
    State().height = std::max(1, height);
}

Rect Screen::safeArea() {
    const ScreenState& s = State();
    if (s.safeArea) {
        return *s.safeArea;
    }
    return {0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height)};
}

void Screen::SetSafeArea(Rect area) {
    State().safeArea = area;
}

void Screen::SimulateNotch(float top, float bottom) {
    const ScreenState& s = State();
    const float h = static_cast<float>(s.height);
    top = std::clamp(top, 0.0f, h);
    // Clamped after top, so the two cuts never exceed the height: on 1920 points, cuts of 90 and
    // 60 leave y = 60 and height 1770.
    bottom = std::clamp(bottom, 0.0f, h - top);
    SetSafeArea({0.0f, bottom, static_cast<float>(s.width), h - top - bottom});
}

void Screen::Reset() {
    State() = ScreenState{};
}

}  // namespace Orlek::Engine
