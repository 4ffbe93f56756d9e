// SDL_mixer output. Mix_OpenAudio never falls back to the dummy driver by itself, so we do.
#include "engine/backend/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "files/BoundedFile.h"

namespace Orlek::Engine {

namespace {

// Without a sound card or a sound server, trying ALSA only fills stderr with its complaints.
bool MayHaveSoundDevice() {
    // With an error code, exists() reports failure as false instead of throwing.
    std::error_code ec;
    if (std::filesystem::exists("/dev/snd", ec) || std::getenv("PULSE_SERVER") != nullptr ||
        std::getenv("SDL_AUDIODRIVER") != nullptr) {
        return true;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime != nullptr &&
           (std::filesystem::exists(std::string(runtime) + "/pulse", ec) ||
            std::filesystem::exists(std::string(runtime) + "/pipewire-0", ec));
}

}  // namespace

SdlAudio::SdlAudio(bool forceDummy) {
    // A null driver leaves the choice to SDL.
    if (!forceDummy && MayHaveSoundDevice() && TryOpen(nullptr)) {
        return;
    }
    if (TryOpen("dummy")) {
        return;
    }
    std::fprintf(stderr, "audio: no output device; running silent\n");
}

// Starts the audio subsystem, then the mixer, and undoes the first if the second fails. A failed
// try thus holds nothing open, and the constructor can go on to the next driver.
bool SdlAudio::TryOpen(const char* driver) {
    if (driver != nullptr) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL_mixer starts with 8 channels; generation_ has one entry for each of the kChannels asked
    // for here.
    Mix_AllocateChannels(kChannels);
    const char* name = SDL_GetCurrentAudioDriver();
    driver_ = name != nullptr ? name : "";
    open_ = true;
    return true;
}

SdlAudio::~SdlAudio() {
    if (open_) {
        Mix_HaltChannel(-1);
        // Chunks must be freed while the mixer is still open. Left to the member's own destructor,
        // that would happen after Mix_CloseAudio.
        chunks_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

// Loads each path once. chunks_ owns the result, so callers must not free it; failed_ remembers a
// bad path, so it is neither read nor reported again on the next Play.
Mix_Chunk* SdlAudio::Chunk(const std::string& path) {
    auto it = chunks_.find(path);
    if (it != chunks_.end()) {
        return it->second.get();
    }
    if (failed_.count(path) != 0) {
        return nullptr;
    }
    // Through the bounded reader: a sound path may name a FIFO or a huge file.
    std::string bytes;
    try {
        bytes = Files::ReadBoundedFile(path, Files::kMaxSoundBytes);
    } catch (const Files::FileReadError& error) {
        std::fprintf(stderr, "sound file %s\n", error.what());
        failed_.insert(path);
        return nullptr;
    }
    // The chunk is decoded in full, so the bytes may go once it is loaded.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands rw to the loader, which closes it on failure as well.
    Mix_Chunk* chunk = rw != nullptr ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (chunk == nullptr) {
        std::fprintf(stderr, "sound file '%s': cannot be played: %s\n",
                     Files::PrintableText(path).c_str(), Mix_GetError());
        failed_.insert(path);
        return nullptr;
    }
    chunks_[path].reset(chunk);
    return chunk;
}

// Splits a voice into channel and generation. Voice 69 is channel 69 % 32 = 5, generation 69 / 32
// = 2, and counts only while generation_[5] is 2. Once a newer sound takes channel 5, the old
// voice gives -1 and cannot stop or change it.
int SdlAudio::Channel(int voice) const {
    if (voice < 0) {
        return -1;
    }
    const int channel = voice % kChannels;
    return generation_[static_cast<size_t>(channel)] == voice / kChannels ? channel : -1;
}

int SdlAudio::Play(const AudioClip& clip, float volume, bool loop) {
    if (!open_) {
        return -1;
    }
    Mix_Chunk* chunk = Chunk(clip.path());
    if (chunk == nullptr) {
        return -1;
    }
    // The first -1 takes any free channel; with all of them busy the call fails and the sound is
    // dropped.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) {
        return -1;
    }
    Mix_Volume(channel,
               static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    // A sound started during a pause must wait for the resume like the others.
    if (paused_) {
        Mix_Pause(channel);
    }
    // Counted up only after a successful start, so a failed Play leaves older voices valid. The
    // first sound on channel 5 gets 1 * 32 + 5 = 37.
    const int gen = ++generation_[static_cast<size_t>(channel)];
    return gen * kChannels + channel;
}

void SdlAudio::Stop(int voice) {
    const int channel = Channel(voice);
    if (open_ && channel >= 0) {
        Mix_HaltChannel(channel);
    }
}

bool SdlAudio::IsPlaying(int voice) const {
    const int channel = Channel(voice);
    return open_ && channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudio::SetPaused(bool paused) {
    // Kept even with no device open, so paused() still answers correctly.
    paused_ = paused;
    if (!open_) {
        return;
    }
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

void SdlAudio::SetVolume(int voice, float volume) {
    const int channel = Channel(voice);
    if (open_ && channel >= 0) {
        Mix_Volume(channel,
                   static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    }
}

}  // namespace Orlek::Engine
