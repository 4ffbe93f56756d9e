// Read access to the current engine's clock, for components and routines.
#pragma once

#include <cstdint>

namespace Orlek::Engine {

/// Static view of the running engine's clock (zeros when no engine runs).
class Time {
public:
    /// Seconds of game time since start, sampled at the start of the current frame.
    static float time();
    /// The same with double precision.
    static double timeAsDouble();
    /// Duration of the current frame; the fixed step inside FixedUpdate.
    static float deltaTime();
    /// The fixed step (0.02 s).
    static float fixedDeltaTime();
    /// Frames begun since start.
    static std::uint64_t frameCount();
};

}  // namespace Orlek::Engine
