// The scene-wide owner of the game flow: keys, purchases, level bookkeeping.
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Orlek::Tessaly {

class GameSettingSO;
class LevelData1SO;
class LevelDataMainSO;
class UILevelsPopup;
class UserDataSO;

namespace Problem01 {
class ControllerMain;
}

/// One per game scene; reached through `Instance()`.
class GameManager : public Engine::Component {
public:
    Engine::Ref<Problem01::ControllerMain> controller;
    std::shared_ptr<const GameSettingSO> gameSettings;
    std::shared_ptr<UserDataSO> userData;
    std::shared_ptr<LevelDataMainSO> levelDataMain;
    Engine::Ref<UILevelsPopup> levelsPopup;

    /// The scene's game manager: cached, else found in the loaded scenes, else made from the
    /// "GameManager" template; nullptr when none can be had.
    static GameManager* Instance();

    /// The settings record.
    const GameSettingSO* GameSettings() const { return gameSettings.get(); }
    /// Seconds from a winning arrival to the success popup.
    float GetWinTime() const;
    /// The player's key balance.
    int GetKeyNum() const;
    /// Adds `delta` keys (clamped at 0, saved).
    void UpdateKeyNum(int delta);
    /// Spends the hint price and marks the hint bought; false when the keys do not suffice.
    bool TryBuyHint(LevelData1SO& levelData1);
    /// Records `levelId` as the level being played.
    void UpdateCurrentLevel(int levelId);
    /// Bookkeeping of a won level.
    void HandleFinishLevel(int levelId);
    /// Unlocks the level `nextLevelId` if it is locked.
    void UnlockNextLevel(int nextLevelId);
    /// Marks the level list stale so that it shows new statuses.
    void ResetLevelsPopup();
    /// Asks the store for a review (virtual so that tests can record it).
    virtual void RequestInAppReview() {}
};

}  // namespace Orlek::Tessaly
