// A clickable interface element: click listeners, and an interactable flag that dims it.
#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/ClickEvent.h"

namespace Orlek::Engine {

/// Runs `onClick` when clicked while interactable; a non-interactable button is drawn dimmed
/// (everything on it) and lets taps through to what lies below.
class Button : public Component, public IPointerClickHandler {
public:
    ButtonClickedEvent onClick;
    /// Tint over the button and its children while not interactable.
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    /// True when a tap would click it: interactable, enabled and active.
    bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }

    void OnPointerClick(const PointerEventData& event) override;

private:
    bool interactable_ = true;
};

}  // namespace Orlek::Engine
