// What a clickable game-world object does when it is clicked.
#pragma once

namespace Orlek::Core {

/// Implemented by a component that reacts to short presses reported by its ClickListener.
class IClickHandler {
public:
    virtual ~IClickHandler() = default;
    /// Called for a press released within ClickListener::CLICK_TIME_THESHOLD.
    virtual void HandleClick() = 0;
};

}  // namespace Orlek::Core
