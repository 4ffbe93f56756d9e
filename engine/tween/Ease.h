// Easing curves of tweens.
#pragma once

namespace Orlek::Engine {

/// Easing curve; OutQuad is the default of every tween.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InBack, OutBack, InOutBack, InOutSine };

/// The curve's value at `t` in [0, 1] (Back curves overshoot).
float EaseValue(Ease ease, float t);

}  // namespace Orlek::Engine
