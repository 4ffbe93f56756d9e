// Animator: trigger -> state lookup.
#include "engine/anim/Animator.h"

namespace Orlek::Engine {

// Keeps one target per trigger, the last one added; SetTrigger ignores the current state, so a
// trigger leads to the same state from anywhere.
void Animator::AddTransition(std::string trigger, std::string state) {
    transitions_[std::move(trigger)] = std::move(state);
}

void Animator::SetTrigger(std::string_view trigger) {
    const auto it = transitions_.find(trigger);
    state_ = it != transitions_.end() ? it->second : std::string(trigger);
}

}  // namespace Orlek::Engine
