// Raw pointer input as the back ends deliver it, before hit testing.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "engine/math/Vector.h"

namespace Orlek::Engine {

/// What the pointer did; Leave: the mouse left the window.
enum class PointerAction { Down, Up, Move, Leave };

/// One pointer change; `position` in screen points (design pixels, origin bottom-left, y up).
struct PointerEvent {
    PointerAction action = PointerAction::Down;
    int pointerId = 0;  ///< 0 for the mouse, finger ids + 1 for touch
    Vector2 position;
};

/// Where the mouse rests (screen points), or nothing when it is outside the window or the
/// last input was a touch; kept by PointerInput, read by whatever shows hover.
std::optional<Vector2> HoverPosition();
void SetHoverPosition(std::optional<Vector2> position);

/// Pointer events waiting for the next frame's input phase.
class PointerQueue {
public:
    void Push(const PointerEvent& event) { events_.push_back(event); }
    /// Takes every waiting event, oldest first.
    std::deque<PointerEvent> TakeAll() {
        std::deque<PointerEvent> taken;
        taken.swap(events_);
        return taken;
    }
    bool empty() const { return events_.empty(); }

private:
    std::deque<PointerEvent> events_;
};

}  // namespace Orlek::Engine
