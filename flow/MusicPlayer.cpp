// Music on the stored switch: each scene with a player starts the music from the beginning.
#include "flow/MusicPlayer.h"

#include "core/event/EventManager.h"
#include "data/store/UserDataSO.h"
#include "engine/audio/AudioSource.h"
#include "flow/FlowEvents.h"

namespace Orlek::Tessaly {

// Keeps the audio source in step with the stored music switch, once on creation and then on each
// toggle event. The event carries no value, so the handler reads the switch from `userData`, which
// must already hold the new setting when the event is raised.
void MusicPlayer::Awake() {
    if (userData && audioSource && userData->IsMusicOn()) {
        audioSource->Play();
    }
}

void MusicPlayer::OnEnable() {
    togglePlayerEvent = Core::Event::EventManager::GetEventObject<ToggleMusicPlayerEvent>();
    togglePlayerEvent->AddListener(this, &MusicPlayer::OnToggleMusic);
}

void MusicPlayer::OnDisable() {
    if (togglePlayerEvent != nullptr) {
        togglePlayerEvent->RemoveAllListeners();
    }
}

void MusicPlayer::OnToggleMusic() {
    if (!userData || !audioSource) {
        return;
    }
    const bool musicOn = userData->IsMusicOn();
    const bool playing = audioSource->isPlaying();
    // Acts only when switch and source disagree, so music already playing is not restarted.
    if (musicOn && !playing) {
        audioSource->Play();
    } else if (!musicOn && playing) {
        audioSource->Stop();
    }
}

}  // namespace Orlek::Tessaly
