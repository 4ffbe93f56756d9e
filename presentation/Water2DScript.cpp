// Water drift.
#include "presentation/Water2DScript.h"

#include <cmath>

#include "engine/time/Time.h"

namespace Orlek::Tessaly {

void Water2DScript::Awake() {
    rend = GetComponent<Engine::SpriteRenderer>();
}

void Water2DScript::LateUpdate() {
    const float dt = Engine::Time::deltaTime();
    offset.x += speed.x * dt;
    offset.y += speed.y * dt;
    Engine::SpriteRenderer* renderer = rend.Get();
    if (renderer == nullptr || !renderer->sprite) {
        return;
    }
    // Shown in whole steps of the picture's own pixels: an unchanged frame costs no redraw.
    // Never exactly 0, so the picture is always drawn in its two wrapped parts.
    const float width = std::max(renderer->sprite->width(), 1.0f);
    const float step = std::floor((offset.x - std::floor(offset.x)) * width);
    const float shown = std::max(step, 1.0f) / width;
    if (renderer->textureOffset.x != shown) {
        renderer->textureOffset.x = shown;
    }
}

}  // namespace Orlek::Tessaly
