// A clickable interface element: click listeners, and an interactable flag that dims it.
#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/ListenerList.h"

namespace Orlek::Engine {

/// Runs `onClick` when clicked while interactable; a non-interactable button is drawn dimmed
/// (everything on it) and lets taps through to what lies below. Held down, it darkens a little.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    ButtonClickedEvent onClick;
    /// Tint over the button and its children while not interactable.
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};
    /// Tint over the button and its children while a pointer holds it down.
    Color pressedTint{0.85f, 0.85f, 0.85f, 1.0f};

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    /// True when a tap would click it: interactable, enabled and active.
    bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }

    /// True while a pointer that went down on it is held.
    bool pressed() const { return pressed_; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;
    void OnDisable() override { pressed_ = false; }

private:
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace Orlek::Engine
