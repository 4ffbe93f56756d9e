// The player of the river's sound effects: boarding, leaving the boat, rowing, landing and a
// broken rule.
#pragma once

#include <array>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "play/PlaySounds.h"

namespace Orlek::Engine {
class AudioClip;
class AudioSource;
}  // namespace Orlek::Engine

namespace Orlek::Tessaly {

class UserDataSO;

/// Plays each cue as a one-shot while sound effects are on (read at every cue).
class PlaySfxController : public Engine::Component, public PlaySounds {
public:
    static constexpr std::size_t kCueCount = 5;

    Engine::Ref<Engine::AudioSource> audioSource;
    /// One clip per cue, in `PlaySfx` order; a missing clip stays silent.
    std::array<std::shared_ptr<Engine::AudioClip>, kCueCount> clips{};
    std::shared_ptr<UserDataSO> userData;

    void TriggerPlaySfx(PlaySfx cue) override;
};

}  // namespace Orlek::Tessaly
