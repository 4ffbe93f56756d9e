// Gives an animator's named states a look: listed states make the object pulse, others rest.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

namespace Orlek::Tessaly {

/// Pulses the object's scale while `animator` is in one of `pulsingStates`.
class UIAnimatorPulse : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> animator;
    std::vector<std::string> pulsingStates;  ///< e.g. "Zoom" for Go, "Suggest" for the hint
    float pulseScale = 1.1f;
    float halfPeriod = 0.45f;  ///< seconds from rest to full size

    /// True while the pulse runs.
    bool IsPulsing() const { return pulse.IsActive(); }

    void LateUpdate() override;
    void OnDisable() override;

private:
    void Rest();

    static constexpr int kSteps = 6;  ///< sizes shown from rest to full

    std::string shownState;
    Engine::Tween pulse;
    float size = 1.0f;  ///< the pulse's smooth size, shown rounded to a step
};

}  // namespace Orlek::Tessaly
