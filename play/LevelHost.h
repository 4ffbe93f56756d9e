// What the level controller asks of the game manager, which owns the keys and the current level.
#pragma once

namespace Orlek::Tessaly {

class LevelData1SO;

/// The game-wide side of a level; the game manager implements it.
class LevelHost {
public:
    /// Records `levelId` as the player's current level.
    virtual void UpdateCurrentLevel(int levelId) = 0;
    /// The player's key balance.
    virtual int GetKeyNum() const = 0;
    /// Seconds between the win and the success popup.
    virtual float GetWinTime() const = 0;
    /// Takes the hint's price when the player has it; true when the hint is now bought.
    virtual bool TryBuyHint(LevelData1SO& levelData) = 0;
    /// A won level: reports a level beyond the highest reached so far.
    virtual void HandleFinishLevel(int levelId) = 0;
    /// Opens the level after a won one.
    virtual void UnlockNextLevel(int nextLevelId) = 0;
    /// Makes the level list rebuild its marks the next time it opens.
    virtual void ResetLevelsPopup() = 0;
    /// Asks the store for a review.
    virtual void RequestInAppReview() = 0;

protected:
    ~LevelHost() = default;
};

/// The sounds of a level the controller triggers.
class LevelSounds {
public:
    virtual void TriggerBtnClickSfx() = 0;
    virtual void TriggerCheeringSfx() = 0;

protected:
    ~LevelSounds() = default;
};

}  // namespace Orlek::Tessaly
