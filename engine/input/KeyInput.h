// Hands key presses to the components that listen for them.
#pragma once

#include "engine/input/KeyEvent.h"

namespace Orlek::Engine {

/// A component told about key presses while it is active and enabled.
class IKeyHandler {
public:
    virtual ~IKeyHandler() = default;
    /// True when the press was used; later handlers then do not hear it.
    virtual bool OnKey(const KeyEvent& event) = 0;
};

/// Per-frame key processing: each press goes to the key handlers of the loaded scenes, in
/// hierarchy order, until one uses it.
class KeyInput {
public:
    /// The queue back ends and scripts push presses into.
    KeyQueue& queue() { return queue_; }
    /// Handles every queued press (call in the engine's input phase).
    void Process();
    /// Handles one press now; true when a handler used it.
    static bool Handle(const KeyEvent& event);

private:
    KeyQueue queue_;
};

}  // namespace Orlek::Engine
