// The first-level tutorial overlay, advanced by the player's taps.
#pragma once

#include "engine/scene/Component.h"

namespace Orlek::Tessaly {

/// Tutorial overlay (not a modal popup).
class UITutorialPopup : public Engine::Component {
public:
    /// True when the tutorial has never started and the current level is the first.
    virtual bool CanShowTutorial() const { return false; }
    /// True during the tutorial's steps.
    virtual bool IsShowing() const { return false; }
    /// Leaves the current step and moves to the next after `waitTime` seconds.
    virtual void OnNext(float /*waitTime*/) {}
    /// Lifts `objectTrans` (normally under `parentTrans`) above the dimming and starts.
    virtual void InitTransformLayer(Engine::Transform* /*objectTrans*/,
                                    Engine::Transform* /*parentTrans*/) {}
};

}  // namespace Orlek::Tessaly
