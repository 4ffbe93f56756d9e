// Told while a pointer that went down on the object moves (sliders).
#pragma once

#include "engine/input/PointerHandlers.h"

namespace Orlek::Engine {

/// Receives the pointer's moves between its down and up.
class IPointerDragHandler {
public:
    virtual ~IPointerDragHandler() = default;
    virtual void OnPointerDrag(const PointerEventData& event) = 0;
};

}  // namespace Orlek::Engine
