// A legacy character: kind, seats, rowing and weight authored on its scene object; it stands at
// its two anchors and is lifted to its own sorting layer while it is blamed for a broken rule.
#pragma once

#include <string>

#include "core/IClickHandler.h"
#include "data/Enums.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/GameObject.h"
#include "legacy/CrossingObjectOld.h"
#include "legacy/LegacyEvents.h"

namespace Orlek::Engine {
class SkeletonAnimation;
}

namespace Orlek::Tessaly {

/// Taps publish `SelectPassengerEvent`; the controller decides.
class PassengerOld : public CrossingObjectOld, public Core::IClickHandler {
public:
    ObjectType objectType = ObjectType::Farmer;
    int slotInBoat = 1;
    bool canRow = false;
    int weight = 0;
    bool hasAnim = true;
    std::string winAnimationName = "victory";
    std::string idleAnimationName = "idle";
    Engine::Ref<Engine::GameObject> indicatorCanvas;  ///< its canvas follows the layer change
    Engine::Ref<Engine::SkeletonAnimation> characterAnimation;
    Engine::Ref<Engine::SortingGroup> sortingGroup;

    void HandleClick() override;
    /// Jumps to its anchor on `objectLocation`, takes `scale` at once and idles.
    void Init(ObjectLocation objectLocation, Engine::Vector3 scale);
    void PlayIdleAnimation();
    void PlayWinAnimation();
    /// Lifts the character above the fail popup's dimming ("WorldSpaceUI", order 2).
    void ChangeLayerWhenFail();
    /// Back to "Character", order 1.
    void ResetLayer();

    ObjectType Type() const { return objectType; }
    int Weight() const { return weight; }
    bool CanRow() const { return canRow; }
    int SlotInBoat() const { return slotInBoat; }

    /// Leaves its boat seat for the parent it stands under on the banks (kept world pose).
    void StepOffBoat();
    /// Rides in a seat: placed on it, scaled with the boat.
    void SitOn(Engine::Transform* seat);

    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void PlayAnimation(const std::string& name);
    void SetLayer(std::string_view layer, int order, int canvasOrder);

    SelectPassengerEvent* selectPassengerEvent = nullptr;
    Engine::Ref<Engine::Transform> bankParent;
};

}  // namespace Orlek::Tessaly
