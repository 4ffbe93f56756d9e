// A legacy character's tap, placement, animations and fail layer.
#include "legacy/PassengerOld.h"

#include "core/event/EventManager.h"
#include "data/Defines.h"
#include "engine/platform/Log.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Canvas.h"

namespace Orlek::Tessaly {

// Moves a character between its bank and a boat seat, publishes its taps, and switches its looping
// animation and its drawing layer. The parent it has when created is remembered as its place on
// the banks, so it must not start out in a seat; stepping off returns it there. Animation and
// layer changes go through two private helpers that skip whatever component is absent. The
// animation and sorting group are looked up when the character starts.
void PassengerOld::Awake() {
    bankParent = transform()->parent();
}

void PassengerOld::StepOffBoat() {
    if (transform()->parent() != bankParent.Get()) {
        transform()->SetParent(bankParent.Get(), true);
    }
}

// The seat becomes the parent without keeping the world pose; zero offset and unit scale then make
// the character take the seat's own position and scale.
void PassengerOld::SitOn(Engine::Transform* seat) {
    transform()->SetParent(seat, false);
    transform()->SetLocalPosition({});
    transform()->SetLocalScale(Engine::Vector3::One());
}

void PassengerOld::OnEnable() {
    selectPassengerEvent = Core::Event::EventManager::GetEventObject<SelectPassengerEvent>();
}

void PassengerOld::Start() {
    if (hasAnim) {
        characterAnimation = GetComponent<Engine::SkeletonAnimation>();
        if (!characterAnimation) {
            // A content slip: the character stays, without animations, instead of stopping play.
            Engine::Log::Error("PassengerOld '" + gameObject()->name() +
                               "': cannot find the skeletal animation component");
            // With the flag cleared, every later animation request returns at once.
            hasAnim = false;
        }
    }
    sortingGroup = GetComponent<Engine::SortingGroup>();
}

void PassengerOld::HandleClick() {
    if (selectPassengerEvent != nullptr) {
        selectPassengerEvent->Invoke(this);
    }
}

void PassengerOld::Init(ObjectLocation objectLocation, Engine::Vector3 scale) {
    // Comes first because the scale set below is relative to the parent: while still in a seat,
    // the character would also take on the boat's scale.
    StepOffBoat();
    SetLocation(objectLocation);
    transform()->SetLocalScale(scale);
    PlayIdleAnimation();
}

void PassengerOld::PlayIdleAnimation() {
    PlayAnimation(idleAnimationName);
}

void PassengerOld::PlayWinAnimation() {
    PlayAnimation(winAnimationName);
}

void PassengerOld::PlayAnimation(const std::string& name) {
    if (!hasAnim || !characterAnimation) {
        return;
    }
    const auto* current = characterAnimation->GetCurrent(0);
    if (current != nullptr && current->animation == name) {
        return;  // already playing: setting the name again does not restart it
    }
    characterAnimation->SetAnimation(0, name, true);
}

void PassengerOld::SetLayer(std::string_view layer, int order, int canvasOrder) {
    if (sortingGroup) {
        sortingGroup->sortingLayerName = std::string(layer);
        sortingGroup->sortingOrder = order;
    }
    // The indicator's canvas has an order of its own, so it is changed separately and even when
    // there is no sorting group.
    if (indicatorCanvas) {
        if (auto* canvas = indicatorCanvas->GetComponent<Engine::Canvas>()) {
            canvas->sortingOrder = canvasOrder;
        }
    }
}

void PassengerOld::ChangeLayerWhenFail() {
    SetLayer(Defines::FAIL_PASSENGER_LAYER_NAME, Defines::FAIL_PASSENGER_LAYER_ORDER,
             Defines::FAIL_CANVAS_LAYER_ORDER);
}

void PassengerOld::ResetLayer() {
    SetLayer(Defines::NORMAL_PASSENGER_LAYER_NAME, Defines::NORMAL_PASSENGER_LAYER_ORDER,
             Defines::NORMAL_CANVAS_LAYER_ORDER);
}

}  // namespace Orlek::Tessaly
