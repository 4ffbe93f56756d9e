// How a legacy character looks: the picture its skeleton names, drawn on its sorting group's
// layer, in front of those standing higher up the bank.
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace Orlek::Tessaly {

class PassengerOld;

/// Picture, layer and order of one legacy character, refreshed after every update.
class PassengerOldLook : public Engine::Component {
public:
    /// World units per design pixel of the art (the level scenes place 100 pixels in a unit).
    static constexpr float kPixelsPerUnit = 100.0f;

    void Awake() override;
    void LateUpdate() override;

private:
    void RefreshArt();

    Engine::Ref<Engine::SpriteRenderer> body;
    Engine::Ref<PassengerOld> passenger;
    Engine::Ref<Engine::SkeletonAnimation> animation;
    Engine::SkeletonAnimation::SkeletonData loaded;
    std::shared_ptr<Engine::Sprite> standing;
    std::shared_ptr<Engine::Sprite> winning;
};

}  // namespace Orlek::Tessaly
