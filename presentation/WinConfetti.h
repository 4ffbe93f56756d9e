// The win's confetti: a shower of one colour's pieces falling from above the screen, thick at
// first and thinning out, turning as they fall and fading before they reach the bottom.
#pragma once

#include <memory>

#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"

namespace Orlek::Tessaly {

/// Makes `effect` (at the screen's centre) a confetti shower of `piece` over a view
/// `width` x `height` world units. Four showers of different `seed`s fill the screen unevenly.
void SetUpConfetti(Engine::ParticleSystem& effect, std::shared_ptr<Engine::Sprite> piece, int seed,
                   float width, float height);

}  // namespace Orlek::Tessaly
