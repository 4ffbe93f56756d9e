// The key-change notice outlives its scene: a skip, purchase or reward just before a level change
// would otherwise lose its "-5" when the next level's scene replaces the HUD. The HUD that shows
// a notice records it here; the next scene's HUD finishes its flight.
#pragma once

#include <optional>

namespace Orlek::Tessaly {

/// The last key notice of the run (main thread only).
class KeyNoticeCarryOver {
public:
    /// A key notice of `delta` started at game time `startTime`.
    static void Remember(int delta, double startTime);

    /// What is left of the last notice when a HUD starts: its delta and how far it has flown
    /// (0 to 1) at game time `now` for a flight of `duration` s; nothing once it has landed.
    /// Taken once. (A HUD shows no key change before it starts, so the notice was another's.)
    struct Remainder {
        int delta;
        float progress;
    };
    static std::optional<Remainder> Take(double now, float duration);

    /// Forgets the notice; for tests that run many games in one process.
    static void ResetForTests();
};

}  // namespace Orlek::Tessaly
