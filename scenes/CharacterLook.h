// How a character looks on the river: its picture (standing or winning), ground shadow and
// drawing order (bank row, boat seat, or highlighted over the fail popup's backdrop).
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace Orlek::Tessaly {

class CharacterSO;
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

    /// Takes the pictures of a character asset (standing and winning).
    void SetLook(const CharacterSO& look);

    void LateUpdate() override;

private:
    void FindLookInLevel();
    bool IsHighlighted() const;

    bool lookResolved = false;
};

}  // namespace Orlek::Tessaly
