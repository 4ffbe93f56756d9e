// A horizontal slider with a value from 0 to 1, moved by pressing or dragging on it.
#pragma once

#include "engine/input/DragHandler.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/ListenerList.h"
#include "engine/ui/RectTransform.h"

namespace Orlek::Engine {

/// Value 0..1; the fill rectangle spans the value, the handle sits at it.
class Slider : public Component, public IPointerDownHandler, public IPointerDragHandler {
public:
    /// Stretched from the left of its parent to the value.
    Ref<RectTransform> fillRect;
    /// Anchored at the value along its parent.
    Ref<RectTransform> handleRect;
    ListenerList<float> onValueChanged;
    bool interactable = true;

    float value() const { return value_; }
    /// Sets the value (clamped to 0..1), updates fill and handle, tells listeners if it changed.
    void SetValue(float value);
    /// Sets the value without telling the listeners.
    void SetValueWithoutNotify(float value);

    void Awake() override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerDrag(const PointerEventData& event) override;

private:
    void FromPointer(const PointerEventData& event);
    void UpdateVisuals();

    float value_ = 0.0f;
};

}  // namespace Orlek::Engine
