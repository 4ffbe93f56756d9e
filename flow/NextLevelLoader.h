// What the outcome popups ask for when the player goes on to the next level. The current game
// manager serves it by default; the per-level-scene variant hands its own over.
#pragma once

namespace Orlek::Tessaly {

/// Opens the level after the one just finished or skipped.
class NextLevelLoader {
public:
    virtual void OnPlayNextLevel(int nextLevelId) = 0;

protected:
    ~NextLevelLoader() = default;
};

}  // namespace Orlek::Tessaly
