// How a character looks on the river: its skeleton's parts, ground shadow, drawing order (bank
// row, boat seat, or highlighted over the fail popup's backdrop) and the height of its bubble.
// The body renderer holds the skeleton's main picture as the bounds for taps and the bubble;
// the skeleton draws the parts.
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace Orlek::Tessaly {

class Passenger;
class WaterReflectableMesh1;

/// Picture and order of one character, refreshed after every update.
class CharacterLook : public Engine::Component {
public:
    Engine::Ref<Engine::SpriteRenderer> body;
    Engine::Ref<Engine::SpriteRenderer> shadow;  ///< ground shadow, hidden in the boat
    Engine::Ref<Passenger> passenger;
    Engine::Ref<Engine::SkeletonAnimation> animation;
    /// The water mirror: drawn only while the character is in the boat (a bank hides it).
    Engine::Ref<WaterReflectableMesh1> mirror;
    /// The skeleton's main picture of this frame (what the bubble and taps measure).
    std::shared_ptr<Engine::Sprite> standing;

    void LateUpdate() override;

private:
    bool IsHighlighted() const;
    void PlaceBubble() const;
};

}  // namespace Orlek::Tessaly
