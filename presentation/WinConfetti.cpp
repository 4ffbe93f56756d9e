// Confetti parameters: 24 pieces per colour within a second, falling fast (drag holds them near
// 1000 units a second): spread over the whole screen, every frame repaints all of it, so the
// shower is kept short.
#include "presentation/WinConfetti.h"

#include <utility>

#include "engine/scene/Transform.h"

namespace Orlek::Tessaly {

void SetUpConfetti(Engine::ParticleSystem& effect, std::shared_ptr<Engine::Sprite> piece, int seed,
                   float width, float height) {
    effect.sprite = std::move(piece);
    effect.seed = static_cast<std::uint32_t>(seed) * 7919u + 17u;
    effect.looping = false;
    effect.duration = 1.0f;
    effect.bursts = {{0.0f, 14}};
    effect.rateOverTime = 10.0f;
    effect.maxParticles = 24;
    // Born in a strip just above the top edge, across the whole width.
    effect.transform()->SetLocalPosition(Engine::Vector3{0.0f, height * 0.5f + 60.0f, 0.0f});
    effect.shapeSize = Engine::Vector2{width + 80.0f, 80.0f};
    effect.startDirection = {235.0f, 305.0f};
    effect.startSpeed = {300.0f, 600.0f};
    effect.gravity = Engine::Vector2{0.0f, -620.0f};
    effect.drag = 0.6f;
    effect.startLifetime = {2.4f, 3.0f};
    effect.startSize = {1.3f, 1.3f};
    effect.startRotation = {0.0f, 360.0f};
    effect.angularVelocity = {-260.0f, 260.0f};
    effect.colorOverLifetime = {{0.0f, Engine::Color::White()},
                                {0.8f, Engine::Color::White()},
                                {1.0f, Engine::Color{1.0f, 1.0f, 1.0f, 0.0f}}};
}

}  // namespace Orlek::Tessaly
