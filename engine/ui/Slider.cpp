// Slider value and visuals.
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace Orlek::Engine {

// Keeps a value within 0 to 1 and shows it by moving the anchors of the fill and the handle.
// Pointer presses and drags become a value in FromPointer and go through SetValue, which calls the
// listeners after the value and visuals are updated.
void Slider::SetValueWithoutNotify(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    UpdateVisuals();
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    // Compared after clamping, so setting 1.5 on a slider already at 1 notifies nobody.
    if (value_ != before) {
        onValueChanged.Invoke(value_);
    }
}

void Slider::Awake() {
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    if (RectTransform* fill = fillRect.Get()) {
        fill->SetAnchorMin({0.0f, fill->anchorMin().y});
        fill->SetAnchorMax({value_, fill->anchorMax().y});
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->SetAnchorMin({value_, handle->anchorMin().y});
        handle->SetAnchorMax({value_, handle->anchorMax().y});
    }
}

void Slider::FromPointer(const PointerEventData& event) {
    if (!interactable || !isActiveAndEnabled()) {
        return;
    }
    const RectTransform* rt = gameObject()->GetComponent<RectTransform>();
    if (rt == nullptr) {
        return;
    }
    const Rect area = rt->worldRect();
    if (area.width <= 0.0f) {
        return;
    }
    // A pointer at 300 over an area from 200, 400 wide, gives 0.25; positions beyond the ends are
    // clamped by SetValue.
    SetValue((event.position.x - area.x) / area.width);
}

void Slider::OnPointerDown(const PointerEventData& event) {
    FromPointer(event);
}
void Slider::OnPointerDrag(const PointerEventData& event) {
    FromPointer(event);
}

}  // namespace Orlek::Engine
