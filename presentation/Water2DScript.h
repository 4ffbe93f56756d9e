// Drifts the water: its picture's texture offset moves by `speed` every second.
#pragma once

#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Orlek::Tessaly {

/// Scrolls its own renderer's texture after all updates.
class Water2DScript : public Engine::Component {
public:
    Engine::Vector2 speed{0.01f, 0.0f};  ///< texture offset per second along u and v
    Engine::Ref<Engine::SpriteRenderer> rend;
    /// The offset so far (it grows without bound; the picture wraps it).
    Engine::Vector2 offset;
    /// The picture moves in steps of this many of its own pixels.
    static constexpr float kStepPixels = 3.0f;

    void Awake() override;
    void LateUpdate() override;
};

}  // namespace Orlek::Tessaly
