// Animator pulse.
#include "ui/UIAnimatorPulse.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

namespace Orlek::Tessaly {

void UIAnimatorPulse::LateUpdate() {
    const Engine::Animator* anim = animator.Get();
    const std::string state = anim != nullptr ? anim->CurrentState() : std::string();
    if (state == shownState) {
        return;
    }
    shownState = state;
    Rest();
    if (std::find(pulsingStates.begin(), pulsingStates.end(), state) != pulsingStates.end()) {
        pulse = Engine::Tweens::Scale(transform(), pulseScale, halfPeriod)
                    .SetEase(Engine::Ease::InOutSine)
                    .SetLoops(-1, Engine::LoopType::Yoyo);
    }
}

void UIAnimatorPulse::OnDisable() {
    Rest();
    shownState.clear();
}

void UIAnimatorPulse::Rest() {
    pulse.Kill();
    transform()->SetLocalScale(Engine::Vector3::One());
}

}  // namespace Orlek::Tessaly
