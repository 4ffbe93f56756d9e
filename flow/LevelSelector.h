// What a level item asks for when it is tapped. The current game manager serves it by default;
// the per-level-scene variant hands its own over to the level list.
#pragma once

namespace Orlek::Tessaly {

/// Opens the level chosen in the level list.
class LevelSelector {
public:
    virtual void HandleLevelSelect(int levelId) = 0;

protected:
    ~LevelSelector() = default;
};

}  // namespace Orlek::Tessaly
