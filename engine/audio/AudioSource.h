// A component that plays sounds: one-shots overlap, the main clip can loop, stop and restart.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Orlek::Engine {

/// Plays its clip (music: loop on) and one-shot effects through the audio output.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;  ///< the clip Play() starts
    bool loop = false;
    bool playOnAwake = false;

    /// Starts `clip` from the beginning (stopping it first if it plays).
    void Play();
    /// Stops `clip` (one-shots run on).
    void Stop();
    /// True while `clip` plays.
    bool isPlaying() const;
    /// Plays an extra clip once, overlapping whatever plays; `volumeScale` times the volume.
    void PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale = 1.0f);

    float volume() const { return volume_; }
    /// Sets the volume (0..1) of the playing clip and later sounds.
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    /// Muting silences later sounds and stops the playing clip's output volume.
    void SetMute(bool mute);

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float EffectiveVolume() const { return mute_ ? 0.0f : volume_; }

    int voice_ = -1;
    std::vector<int> shots_;
    float volume_ = 1.0f;
    bool mute_ = false;
};

}  // namespace Orlek::Engine
