// Sound through SDL_mixer; without a sound card it falls back to SDL's dummy driver or silence.
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace Orlek::Engine {

/// The SDL_mixer audio output; every clip is a chunk so that any sound can loop or overlap.
class SdlAudio : public IAudioOutput {
public:
    /// Opens the device; `forceDummy` goes straight to SDL's dummy driver (tests, CI).
    explicit SdlAudio(bool forceDummy = false);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    /// True when a device (real or dummy) is open; false means everything stays silent.
    bool open() const { return open_; }
    /// Which driver plays ("alsa", "pulseaudio", "dummy", or empty when silent).
    const std::string& driver() const { return driver_; }

    int Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void SetVolume(int voice, float volume) override;

    /// Pauses or resumes every playing voice (music and effects) where it is.
    void SetPaused(bool paused);
    /// True while paused.
    bool paused() const { return paused_; }

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
    };
    bool TryOpen(const char* driver);
    Mix_Chunk* Chunk(const std::string& path);
    int Channel(int voice) const;

    static constexpr int kChannels = 32;
    bool open_ = false;
    bool paused_ = false;
    std::string driver_;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;
    std::set<std::string> failed_;
    std::vector<int> generation_ = std::vector<int>(kChannels, 0);
};

}  // namespace Orlek::Engine
