// River sound effects, obeying the player's sound switch like the other effects.
#include "flow/PlaySfxController.h"

#include "data/store/UserDataSO.h"
#include "engine/audio/AudioSource.h"

namespace Orlek::Tessaly {

void PlaySfxController::TriggerPlaySfx(PlaySfx cue) {
    const auto index = static_cast<std::size_t>(cue);
    if (index >= clips.size() || !userData || !userData->IsSfxOn() || !audioSource ||
        !clips[index]) {
        return;
    }
    audioSource->PlayOneShot(clips[index]);
}

}  // namespace Orlek::Tessaly
