// Falling confetti drawn for a win particle effect: when the effect starts playing, its pieces
// fall from above the screen, turning, and hide once they are down.
#pragma once

#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Orlek::Tessaly {

/// Confetti for the ParticleSystem on the same object.
class ConfettiBurst : public Engine::Component {
public:
    Engine::Ref<Engine::ParticleSystem> effect;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> pieces;  ///< hidden until a burst
    int seed = 0;  ///< spreads this burst's pieces differently from the others'

    void LateUpdate() override;

private:
    void Burst();

    bool wasPlaying = false;
};

}  // namespace Orlek::Tessaly
