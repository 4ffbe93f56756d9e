// Where sounds go: the SDL_mixer output in a window run, a silent one otherwise.
#pragma once

#include "engine/audio/AudioClip.h"

namespace Orlek::Engine {

/// Plays clips on voices; a voice id below 0 means nothing plays.
class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;
    /// Starts `clip` from its beginning on a free voice; returns the voice or -1.
    virtual int Play(const AudioClip& clip, float volume, bool loop) = 0;
    /// Stops a voice (no effect on a finished or unknown one).
    virtual void Stop(int voice) = 0;
    /// True while the voice plays the sound it was started with.
    virtual bool IsPlaying(int voice) const = 0;
    /// Changes a playing voice's volume (0..1).
    virtual void SetVolume(int voice, float volume) = 0;
};

/// The process's audio output; silent until a back end installs one.
class AudioOutput {
public:
    /// The current output (never null).
    static IAudioOutput& Get();
    /// Installs an output (null restores the silent one); the caller keeps it alive.
    static void Set(IAudioOutput* output);
};

}  // namespace Orlek::Engine
