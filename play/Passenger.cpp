// A character's set-up, tap, animations and bank spots.
#include "play/Passenger.h"

#include "core/event/EventManager.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"

namespace Orlek::Tessaly {

namespace {
// Holds a character's configured traits and drives its look on screen: skin, looping animations,
// scale and place. A tap changes nothing here; it only publishes the event looked up in OnEnable.
// Init and SetLocalScale share one scale tween, and each kills the old one before setting a new
// size.
constexpr float kScaleInDuration = 0.5f;
}

void Passenger::OnEnable() {
    selectPassenger1Event = Core::Event::EventManager::GetEventObject<SelectPassenger1Event>();
}

void Passenger::InitFromConfig(ObjectType type, int w, bool row, int slot,
                               const std::string& initialSkin) {
    objectType = type;
    weight = w;
    canRow = row;
    slotInBoat = slot;
    if (!initialSkin.empty() && characterAnimation) {
        characterAnimation->SetSkin(initialSkin);
        // Slots return to the setup pose so that they show the new skin's attachments instead of
        // the old ones.
        characterAnimation->SetSlotsToSetupPose();
        characterAnimation->Refresh();
    }
}

void Passenger::HandleClick() {
    if (selectPassenger1Event != nullptr) {
        selectPassenger1Event->Invoke(this);
    }
}

void Passenger::Init(ObjectLocation objectLocation, Engine::Vector3 scaleVector) {
    SetLocation(objectLocation);
    PlayIdleAnimation();
    // Two live tweens would fight over the scale when Init runs again within the half second.
    scaleTween.Kill();
    scaleTween = Engine::Tweens::Scale(transform(), scaleVector, kScaleInDuration);
    scaleTween.SetEase(Engine::Ease::InBack);
}

void Passenger::SetPosition(Engine::Vector3 position) {
    transform()->SetPosition(position);
}

void Passenger::SetLocalScale(Engine::Vector3 scale) {
    scaleTween.Kill();
    transform()->SetLocalScale(scale);
}

void Passenger::PlayWinAnimation() {
    PlayLooping(winAnimationName);
}

void Passenger::PlayIdleAnimation() {
    PlayLooping(idleAnimationName);
}

void Passenger::PlayLooping(const std::string& name) {
    if (hasAnim && characterAnimation) {
        characterAnimation->SetAnimation(0, name, true);
    }
}

void Passenger::ChangeLayerWhenFail() {
    transform()->SetAsLastSibling();
}

}  // namespace Orlek::Tessaly
