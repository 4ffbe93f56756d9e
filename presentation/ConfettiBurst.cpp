// Confetti: fixed, spread-out starting points (no randomness), so a win looks the same in
// every run and in screenshots.
#include "presentation/ConfettiBurst.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Orlek::Tessaly {

void ConfettiBurst::LateUpdate() {
    const Engine::ParticleSystem* e = effect.Get();
    const bool playing = e != nullptr && e->IsPlaying();
    if (playing && !wasPlaying) {
        Burst();
    }
    // Last frame's state makes a burst fire once per start, not on every frame the effect plays.
    wasPlaying = playing;
}

void ConfettiBurst::Burst() {
    for (size_t i = 0; i < pieces.size(); ++i) {
        Engine::SpriteRenderer* piece = pieces[i].Get();
        if (piece == nullptr) {
            continue;
        }
        const int k = static_cast<int>(i) + seed * 7;
        // The remainders bound the start: with a non-negative seed, x is -520 to 519 and y 1000 to
        // 1399. Seed 0, piece 1 gives k = 1, so x = -131, y = 1151 and a fall of 2.95.
        const float x = -520.0f + static_cast<float>((k * 389 + seed * 131) % 1040);
        const float y = 1000.0f + static_cast<float>((k * 151 + seed * 59) % 400);
        const float fall = 2.6f + 0.35f * static_cast<float>(k % 5);
        Engine::Transform* t = piece->transform();
        // A piece may still be falling from an earlier burst; its old tweens would fight the new
        // ones and could hide it early.
        Engine::Tweens::Kill(t);
        t->SetPosition(Engine::Vector3{x, y, 0.0f});
        t->SetLocalRotation(static_cast<float>((k * 53) % 180));
        piece->gameObject()->SetActive(true);
        Engine::GameObject* object = piece->gameObject();
        Engine::Tweens::MoveY(t, -1000.0f, fall).SetEase(Engine::Ease::InQuad).OnComplete([object] {
            object->SetActive(false);
        });
        Engine::Tweens::LocalRotate(t, t->localRotation() + (k % 2 == 0 ? 170.0f : -170.0f), fall)
            .SetEase(Engine::Ease::Linear);
    }
}

}  // namespace Orlek::Tessaly
