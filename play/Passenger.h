// A character: its kind, weight, seats and rowing, its tap and its animations.
#pragma once

#include <string>

#include "core/IClickHandler.h"
#include "data/Enums.h"
#include "engine/tween/Tween.h"
#include "play/CrossingObject.h"
#include "play/PlayEvents.h"

namespace Orlek::Engine {
class SkeletonAnimation;
}

namespace Orlek::Tessaly {

/// A character on the river; taps publish `SelectPassenger1Event`, the controller decides.
class Passenger : public CrossingObject, public Core::IClickHandler {
public:
    bool hasAnim = true;  ///< off: the character plays no animation
    std::string winAnimationName = "victory";
    std::string idleAnimationName = "idle";
    Engine::Ref<Engine::GameObject> indicatorCanvas;            ///< not used by this class
    Engine::Ref<Engine::SkeletonAnimation> characterAnimation;  ///< may be absent

    /// Stores kind, weight, rowing and seats; applies `initialSkin` when it is not empty.
    void InitFromConfig(ObjectType type, int weight, bool canRow, int slot,
                        const std::string& initialSkin);
    /// Publishes `SelectPassenger1Event` with this character.
    void HandleClick() override;
    /// Moves to its spot at `objectLocation`, idles, and scales to `scaleVector` over 0.5 s.
    void Init(ObjectLocation objectLocation, Engine::Vector3 scaleVector);
    /// Sets the world position at once.
    void SetPosition(Engine::Vector3 position);
    /// Sets the scale at once; a running scale-in tween is dropped so that it cannot undo it.
    void SetLocalScale(Engine::Vector3 scale);
    /// Plays the win animation on track 0, looping.
    void PlayWinAnimation();
    /// Brings the character in front of everything under its parent.
    void ChangeLayerWhenFail();
    /// No effect: the controller moves the fail popup to the front instead.
    void ResetLayer() {}
    /// True while the fail popup shows this character among those who broke the rule; the
    /// controller sets and clears it with the popup.
    bool IsHighlighted() const { return highlighted; }
    void SetHighlighted(bool value) { highlighted = value; }
    /// The boat this character last boarded (its seat follows the boat's height); set by the boat.
    Engine::Transform* BoardedBoat() const { return boardedBoat.Get(); }
    void SetBoardedBoat(Engine::Transform* boat) { boardedBoat = boat; }

    /// Kind for the rules.
    ObjectType Type() const { return objectType; }
    /// Boat seats it takes.
    int SlotInBoat() const { return slotInBoat; }
    /// A boat leaves only with someone aboard who can row.
    bool CanRow() const { return canRow; }
    /// Weight for Weight rules and the boat's weight load.
    int Weight() const { return weight; }

    void OnEnable() override;

private:
    void PlayIdleAnimation();
    void PlayLooping(const std::string& name);

    SelectPassenger1Event* selectPassenger1Event = nullptr;
    ObjectType objectType = ObjectType::Farmer;
    int slotInBoat = 1;
    bool canRow = false;
    int weight = 0;
    bool highlighted = false;
    Engine::Ref<Engine::Transform> boardedBoat;
    Engine::Tween scaleTween;
};

}  // namespace Orlek::Tessaly
