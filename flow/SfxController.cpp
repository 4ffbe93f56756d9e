// Sound effects: the switch is read at every trigger, so a change applies to the next effect.
#include "flow/SfxController.h"

#include <stdexcept>

#include "data/store/UserDataSO.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/FindObject.h"
#include "engine/scene/Ref.h"

namespace Orlek::Tessaly {

// Plays the four effects through one gate, PlayOneShot, which stays silent when the record, source
// or clip is missing. Instance finds the component on first use and keeps the reference for the
// whole process, searching again only when it tests empty.
SfxController* SfxController::Instance() {
    static Engine::Ref<SfxController> instance;
    if (!instance) {
        instance = Engine::FindObjectOfType<SfxController>();
    }
    // A failed search leaves the reference empty, so a later call tries again.
    if (!instance) {
        throw std::runtime_error("There isn't SfxController component!!!");
    }
    return instance.Get();
}

void SfxController::TriggerOpenPopupSfx() {
    PlayOneShot(openPopupClip);
}

void SfxController::TriggerClosePopupSfx() {
    PlayOneShot(closePopupClip);
}

void SfxController::TriggerBtnClickSfx() {
    PlayOneShot(btnClickClip);
}

void SfxController::TriggerCheeringSfx() {
    PlayOneShot(cheeringClip);
}

void SfxController::PlayOneShot(const std::shared_ptr<Engine::AudioClip>& clip) {
    if (userData && userData->IsSfxOn() && audioSource && clip) {
        audioSource->PlayOneShot(clip);
    }
}

}  // namespace Orlek::Tessaly
