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
    // Shown in steps of a few of the picture's own pixels: a frame without a step costs no
    // redraw of the river (the drift is slow, so the steps read as a glide).
    // Never exactly 0, so the picture is always drawn in its two wrapped parts.
    const float steps = std::max(renderer->sprite->width(), 1.0f) / kStepPixels;
    const float step = std::floor((offset.x - std::floor(offset.x)) * steps);
    const float shown = std::max(step, 1.0f) / steps;
    if (renderer->textureOffset.x != shown) {
        renderer->textureOffset.x = shown;
    }
}

}  // namespace Orlek::Tessaly
