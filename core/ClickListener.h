// Turns a short press on a game-world object into a call of that object's IClickHandler.
#pragma once

#include <limits>

#include "core/IClickHandler.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Orlek::Core {

/// Calls the IClickHandler on its object for presses no longer than CLICK_TIME_THESHOLD.
class ClickListener : public Engine::Component,
                      public Engine::IPointerDownHandler,
                      public Engine::IPointerClickHandler {
public:
    /// Longest press, in seconds of game time, that still counts as a click.
    static constexpr float CLICK_TIME_THESHOLD = 0.3f;

    void Awake() override;
    void OnPointerDown(const Engine::PointerEventData& event) override;
    void OnPointerClick(const Engine::PointerEventData& event) override;

    /// Game time of the last press; a click with no press before it never counts.
    float pointerDownTime() const { return pointerDownTime_; }

private:
    IClickHandler* clickHandler = nullptr;
    // The component that implements clickHandler, so that its death is noticed.
    Engine::Ref<Engine::Component> clickHandlerOwner;
    float pointerDownTime_ = -std::numeric_limits<float>::infinity();
};

}  // namespace Orlek::Core
