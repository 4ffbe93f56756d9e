// Button clicks.
#include "engine/ui/Button.h"

namespace Orlek::Engine {

// Turns pointer events into a pressed flag and onClick calls, testing IsInteractable at press and
// again at click.
void Button::OnPointerDown(const PointerEventData&) {
    pressed_ = IsInteractable();
}

void Button::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) {
        onClick.Invoke();
    }
}

}  // namespace Orlek::Engine
