// A state machine driven by named triggers (button pulses, tutorial arrows).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/Component.h"

namespace Orlek::Engine {

/// Named triggers move it to named states; by default a trigger leads to the state of its name.
class Animator : public Component {
public:
    /// Makes `trigger` lead to `state` instead of the state named like the trigger.
    void AddTransition(std::string trigger, std::string state);
    /// Fires a trigger: the current state becomes the trigger's target.
    void SetTrigger(std::string_view trigger);
    /// The current state's name ("" before any trigger unless set).
    const std::string& CurrentState() const { return state_; }
    /// Sets the state directly (the entry state).
    void SetState(std::string state) { state_ = std::move(state); }

private:
    std::map<std::string, std::string, std::less<>> transitions_;
    std::string state_;
};

}  // namespace Orlek::Engine
