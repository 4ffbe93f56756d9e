// The silent output and the installed-output slot.
#include "engine/audio/AudioOutput.h"

namespace Orlek::Engine {

namespace {

// Keeps the process's one output pointer, which starts at a silent output and returns to it on
// null; that output's Play gives -1, so callers hold no voice to stop.
class SilentOutput : public IAudioOutput {
public:
    int Play(const AudioClip&, float, bool) override { return -1; }
    void Stop(int) override {}
    bool IsPlaying(int) const override { return false; }
    void SetVolume(int, float) override {}
};

SilentOutput silent;
IAudioOutput* installed = &silent;

}  // namespace

IAudioOutput& AudioOutput::Get() {
    return *installed;
}

void AudioOutput::Set(IAudioOutput* output) {
    installed = output != nullptr ? output : &silent;
}

}  // namespace Orlek::Engine
