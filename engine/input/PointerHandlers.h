// Pointer event interfaces of components, and delivering an event to an object's handlers.
#pragma once

#include "engine/math/Vector.h"

namespace Orlek::Engine {

class GameObject;

/// One pointer event in world (or canvas) coordinates.
struct PointerEventData {
    /// Where the pointer is now.
    Vector2 position;
    /// Where it went down.
    Vector2 pressPosition;
    /// Which pointer (finger or mouse button).
    int pointerId = 0;
    /// Game time of the press.
    double pressTime = 0.0;
};

/// Told when a pointer goes down on the object.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

/// Told when a pointer that went down on the object is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

/// Told when a pointer goes down and up on the same object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

/// Delivers pointer events to the active, enabled handler components of an object.
/// Each call tries the object, then its parents, and stops at the first object that has a
/// handler; it returns that object, or nullptr when none handled the event.
class PointerDispatch {
public:
    static GameObject* Down(GameObject* target, const PointerEventData& event);
    static GameObject* Up(GameObject* target, const PointerEventData& event);
    static GameObject* Click(GameObject* target, const PointerEventData& event);
    /// The object that would receive a Down (or Click) event aimed at `target`.
    static GameObject* DownReceiver(GameObject* target);
    static GameObject* ClickReceiver(GameObject* target);
};

}  // namespace Orlek::Engine
