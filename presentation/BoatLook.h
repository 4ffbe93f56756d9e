// The boat's drawing order: its back, then the seated characters, then its front wall.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Orlek::Tessaly {

/// Keeps the boat's two pictures sorted by the boat's height on screen.
class BoatLook : public Engine::Component {
public:
    Engine::Ref<Engine::SpriteRenderer> back;
    Engine::Ref<Engine::SpriteRenderer> front;

    void LateUpdate() override;
};

}  // namespace Orlek::Tessaly
