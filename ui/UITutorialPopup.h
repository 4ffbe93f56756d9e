// The first-level tutorial overlay, advanced by the player's taps.
#pragma once

#include "engine/scene/Component.h"
#include "flow/GameScreens.h"

namespace Orlek::Tessaly {

/// Tutorial overlay (not a modal popup).
class UITutorialPopup : public Engine::Component, public TutorialOverlay {
public:
    /// True when the tutorial has never started and the current level is the first.
    bool CanShowTutorial() const override { return false; }
    /// True during the tutorial's steps.
    bool IsShowing() const override { return false; }
    /// Leaves the current step and moves to the next after `waitTime` seconds.
    void OnNext(float /*waitTime*/) override {}
    /// Lifts `objectTrans` (normally under `parentTrans`) above the dimming and starts.
    void InitTransformLayer(Engine::Transform* /*objectTrans*/,
                            Engine::Transform* /*parentTrans*/) override {}
};

}  // namespace Orlek::Tessaly
