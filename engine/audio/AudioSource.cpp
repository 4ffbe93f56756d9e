// Audio source playback through the process's audio output.
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioOutput.h"

namespace Orlek::Engine {

// Plays a main clip on one voice and one-shots on voices of their own, all through the installed
// output. `voice_` is -1 while no clip voice is held. Volume and mute changes reach only that
// voice; a running one-shot keeps its starting volume.
void AudioSource::Play() {
    Stop();
    if (clip) {
        voice_ = AudioOutput::Get().Play(*clip, EffectiveVolume(), loop);
    }
}

void AudioSource::Stop() {
    if (voice_ >= 0) {
        AudioOutput::Get().Stop(voice_);
        voice_ = -1;
    }
}

bool AudioSource::isPlaying() const {
    return voice_ >= 0 && AudioOutput::Get().IsPlaying(voice_);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale) {
    if (!shot || mute_) {
        return;
    }
    IAudioOutput& out = AudioOutput::Get();
    // Forgets finished one-shots first, so the list does not grow with each sound played.
    std::erase_if(shots_, [&out](int v) { return !out.IsPlaying(v); });
    const int voice = out.Play(*shot, std::clamp(volume_ * volumeScale, 0.0f, 1.0f), false);
    if (voice >= 0) {
        shots_.push_back(voice);
    }
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (voice_ >= 0) {
        AudioOutput::Get().SetVolume(voice_, EffectiveVolume());
    }
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (voice_ >= 0) {
        AudioOutput::Get().SetVolume(voice_, EffectiveVolume());
    }
}

void AudioSource::Awake() {
    if (playOnAwake) {
        Play();
    }
}

// A source that goes away takes its sounds with it, as a destroyed speaker would.
void AudioSource::OnDisable() {
    Stop();
    for (int v : shots_) {
        AudioOutput::Get().Stop(v);
    }
    shots_.clear();
}

void AudioSource::OnDestroy() {
    // Running this after OnDisable does no harm, because the voices were forgotten the first time.
    OnDisable();
}

}  // namespace Orlek::Engine
