// Confetti parameters: about 55 pieces per colour over two seconds, falling three to four and a
// half seconds at a speed drag holds near 700 units a second.
#include "presentation/WinConfetti.h"

#include <utility>

#include "engine/scene/Transform.h"

namespace Orlek::Tessaly {

void SetUpConfetti(Engine::ParticleSystem& effect, std::shared_ptr<Engine::Sprite> piece, int seed,
                   float width, float height) {
    effect.sprite = std::move(piece);
    effect.seed = static_cast<std::uint32_t>(seed) * 7919u + 17u;
    effect.looping = false;
    effect.duration = 2.0f;
    effect.bursts = {{0.0f, 22}};
    effect.rateOverTime = 16.0f;
    effect.maxParticles = 80;
    // Born in a strip just above the top edge, across the whole width.
    effect.transform()->SetLocalPosition(Engine::Vector3{0.0f, height * 0.5f + 60.0f, 0.0f});
    effect.shapeSize = Engine::Vector2{width + 80.0f, 80.0f};
    effect.startDirection = {235.0f, 305.0f};
    effect.startSpeed = {120.0f, 420.0f};
    effect.gravity = Engine::Vector2{0.0f, -620.0f};
    effect.drag = 0.9f;
    effect.startLifetime = {3.0f, 4.5f};
    effect.startSize = {0.9f, 1.5f};
    effect.endSize = 0.8f;
    effect.startRotation = {0.0f, 360.0f};
    effect.angularVelocity = {-260.0f, 260.0f};
    effect.colorOverLifetime = {{0.0f, Engine::Color::White()},
                                {0.8f, Engine::Color::White()},
                                {1.0f, Engine::Color{1.0f, 1.0f, 1.0f, 0.0f}}};
}

}  // namespace Orlek::Tessaly
