// Landing splash: a one-shot burst at each end of the hull.
#include "presentation/LandingSplash.h"

#include <utility>

#include "core/event/EventManager.h"
#include "play/PlayEvents.h"

namespace Orlek::Tessaly {

// Listens only while enabled; OnDisable must name the same object and handler, or the subscription
// would outlive it.
void LandingSplash::OnEnable() {
    Core::Event::EventManager::GetEventObject<FinishCrossingEvent>()->AddListener(
        this, &LandingSplash::OnLanded);
}

void LandingSplash::OnDisable() {
    // Only this handler: the controller listens to the same event.
    Core::Event::EventManager::GetEventObject<FinishCrossingEvent>()->RemoveListener(
        this, &LandingSplash::OnLanded);
}

void LandingSplash::Splash() {
    for (const auto& end : ends) {
        if (Engine::ParticleSystem* effect = end.Get()) {
            effect->Play();
        }
    }
}

// Emission ends after 0.05 while drops live up to 0.6, so IsAlive covers the time when the effect
// may no longer be playing.
bool LandingSplash::IsSplashing() const {
    for (const auto& end : ends) {
        if (const Engine::ParticleSystem* effect = end.Get();
            effect != nullptr && (effect->IsPlaying() || effect->IsAlive())) {
            return true;
        }
    }
    return false;
}

// Only the sign of `outwards` counts, and zero goes right. The two angle ranges mirror each other:
// 180 - 150 = 30 and 180 - 115 = 65.
void SetUpSplash(Engine::ParticleSystem& effect, std::shared_ptr<Engine::Sprite> drop,
                 float outwards, std::uint32_t seed) {
    effect.sprite = std::move(drop);
    effect.seed = seed;
    effect.looping = false;
    effect.duration = 0.05f;
    effect.rateOverTime = 0.0f;
    // All seven drops leave at time zero, since the steady rate is 0; a larger burst also needs a
    // larger maxParticles.
    effect.bursts = {{0.0f, 7}};
    effect.maxParticles = 7;
    effect.shapeSize = Engine::Vector2{10.0f, 6.0f};
    // Up and out, steeper for some drops than for others.
    effect.startDirection = outwards < 0.0f ? Engine::ParticleRange{115.0f, 150.0f}
                                            : Engine::ParticleRange{30.0f, 65.0f};
    effect.startSpeed = {220.0f, 380.0f};
    // The fastest, steepest drop climbs at about 344 and peaks after 0.31, before the shortest
    // lifetime of 0.45, so every drop is falling when it fades.
    effect.gravity = Engine::Vector2{0.0f, -1100.0f};
    effect.startLifetime = {0.45f, 0.6f};
    effect.startSize = {0.35f, 0.55f};
    effect.endSize = 0.6f;
    effect.startColor = Engine::Color{0.8f, 0.93f, 1.0f, 0.9f};
    effect.colorOverLifetime = {{0.0f, Engine::Color::White()},
                                {0.6f, Engine::Color::White()},
                                {1.0f, Engine::Color{1.0f, 1.0f, 1.0f, 0.0f}}};
}

}  // namespace Orlek::Tessaly
