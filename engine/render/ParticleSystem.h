// A particle effect that can be started and stopped (drawn by the back end later).
#pragma once

#include "engine/scene/Component.h"

namespace Orlek::Engine {

/// A particle effect; headless it only tracks whether it plays.
class ParticleSystem : public Component {
public:
    /// Starts (or restarts) the effect.
    void Play() { playing_ = true; }
    /// Stops emitting.
    void Stop() { playing_ = false; }
    /// True between Play and Stop.
    bool IsPlaying() const { return playing_; }

private:
    bool playing_ = false;
};

}  // namespace Orlek::Engine
