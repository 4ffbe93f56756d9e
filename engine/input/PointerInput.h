// Turns raw pointer events into pointer-down, drag, up and click on scene objects.
#pragma once

#include <map>

#include "engine/input/PointerEvent.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Ref.h"

namespace Orlek::Engine {

class GameObject;

/// Per-frame input processing; a press and release on the same receiver is a click.
class PointerInput {
public:
    /// Starts with no hover position.
    PointerInput();
    /// The queue back ends and scripts push raw events into.
    PointerQueue& queue() { return queue_; }
    /// Handles every queued event (call in the engine's input phase).
    void Process();
    /// Handles one event now.
    void Handle(const PointerEvent& event);
    /// The object last pressed by `pointerId` and not yet released, or nullptr.
    GameObject* pressed(int pointerId = 0) const;

private:
    struct Press {
        Ref<GameObject> hit;       ///< what the pointer went down on
        Ref<GameObject> receiver;  ///< who would take its click
        PointerEventData data;
    };
    PointerQueue queue_;
    std::map<int, Press> presses_;
};

}  // namespace Orlek::Engine
