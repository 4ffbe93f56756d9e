// How a legacy character looks: its standing or winning picture (the win while its skeleton plays
// the win animation), drawn on its sorting group's layer, in front of those higher up the bank.
#pragma once

#include <memory>
#include <string>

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

    std::string art;     ///< the standing picture
    std::string winArt;  ///< the picture while the win animation plays

    void Awake() override;
    void LateUpdate() override;

private:
    void RefreshArt();

    Engine::Ref<Engine::SpriteRenderer> body;
    Engine::Ref<PassengerOld> passenger;
    Engine::Ref<Engine::SkeletonAnimation> animation;
    std::string loadedArt;
    std::string loadedWinArt;
    std::shared_ptr<Engine::Sprite> standing;
    std::shared_ptr<Engine::Sprite> winning;
};

}  // namespace Orlek::Tessaly
