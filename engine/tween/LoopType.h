// How a looping tween starts its next loop.
#pragma once

namespace Orlek::Engine {

/// Restart jumps back to the start; Yoyo plays every other loop backwards.
enum class LoopType { Restart, Yoyo };

}  // namespace Orlek::Engine
