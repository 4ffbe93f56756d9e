// Button clicks.
#include "engine/ui/Button.h"

namespace Orlek::Engine {

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) {
        onClick.Invoke();
    }
}

}  // namespace Orlek::Engine
