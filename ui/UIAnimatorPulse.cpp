// Animator pulse.
#include "ui/UIAnimatorPulse.h"

#include <algorithm>
#include <cmath>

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
        // The size is shown in a few steps between rest and full: most frames then draw
        // nothing new (a pulse that never holds still would repaint every frame).
        size = 1.0f;
        const float step = (pulseScale - 1.0f) / static_cast<float>(kSteps);
        pulse = Engine::Tweens::To<float>(
                    this, [this] { return size; },
                    [this, step](float value) {
                        size = value;
                        const float shown =
                            step != 0.0f ? 1.0f + std::round((value - 1.0f) / step) * step : 1.0f;
                        if (transform()->localScale().x != shown) {
                            transform()->SetLocalScale(Engine::Vector3{shown, shown, shown});
                        }
                    },
                    pulseScale, halfPeriod)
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
