// Landing splash: each drop flies on its own arc, the set spread over both ends of the hull.
#include "presentation/LandingSplash.h"

#include <cmath>

#include "core/event/EventManager.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "play/PlayEvents.h"

namespace Orlek::Tessaly {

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
    age = 0.0f;
}

void LandingSplash::LateUpdate() {
    if (age < 0.0f) {
        return;
    }
    age += Engine::Time::deltaTime();
    const bool over = age >= duration;
    const float t = std::min(age / duration, 1.0f);
    const auto n = static_cast<float>(drops.size());
    for (size_t i = 0; i < drops.size(); ++i) {
        Engine::SpriteRenderer* drop = drops[i].Get();
        if (drop == nullptr) {
            continue;
        }
        if (over) {
            drop->gameObject()->SetActive(false);
            continue;
        }
        // Half the drops leave the bow, half the stern, each a little further out and higher.
        const float k = static_cast<float>(i) / std::max(n - 1.0f, 1.0f);
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        const float out = 40.0f + 90.0f * k;
        const float rise = 60.0f + 50.0f * std::fmod(k * 7.0f, 1.0f);
        const float x = side * (halfLength + out * t);
        const float y = rise * 4.0f * t * (1.0f - t) - 10.0f;
        drop->gameObject()->SetActive(true);
        drop->transform()->SetLocalPosition(Engine::Vector3{x, y, 0.0f});
        drop->color.a = 0.9f * (1.0f - t * t);
    }
    if (over) {
        age = -1.0f;
    }
}

}  // namespace Orlek::Tessaly
