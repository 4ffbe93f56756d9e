// How a character looks on the river: its picture (standing or winning, taken from the art its
// skeleton carries), ground shadow, drawing order (bank row, boat seat, or highlighted over the
// fail popup's backdrop) and the height of its bubble.
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace Orlek::Tessaly {

class Passenger;

/// Picture and order of one character, refreshed after every update.
class CharacterLook : public Engine::Component {
public:
    Engine::Ref<Engine::SpriteRenderer> body;
    Engine::Ref<Engine::SpriteRenderer> shadow;  ///< ground shadow, hidden in the boat
    Engine::Ref<Passenger> passenger;
    Engine::Ref<Engine::SkeletonAnimation> animation;
    std::shared_ptr<Engine::Sprite> standing;
    std::shared_ptr<Engine::Sprite> winning;

    void LateUpdate() override;

private:
    /// Loads the pictures named by the skeleton's art when they changed.
    void RefreshArt();
    bool IsHighlighted() const;
    void PlaceBubble() const;

    Engine::SkeletonAnimation::SkeletonData loaded;
};

}  // namespace Orlek::Tessaly
