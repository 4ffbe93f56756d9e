// Owner of the player record: the only way the game reads or changes it. Every setter saves.
#pragma once

#include <cstdint>
#include <memory>

#include "data/GameSettingSO.h"
#include "data/store/UserPersistentData.h"
#include "engine/platform/PreferenceStore.h"

namespace Orlek::Tessaly {

/// Lives for the whole process; the record is created on first use and never replaced.
class UserDataSO {
public:
    /// `store` must outlive this object.
    UserDataSO(std::shared_ptr<const GameSettingSO> gameSettings, Engine::PreferenceStore& store);

    /// The settings this owner was authored with.
    const GameSettingSO& GameSettings() const { return *gameSettings_; }
    /// The player record, created on first use (reset mode and key from the settings).
    UserPersistentData& PersistentData();

    /// Loads the player record.
    void LoadData(const GameSettingSO& settings);
    /// Saves the player record.
    void SaveData();

    /// Id of the level the game scene opens.
    int32_t GetCurrentLevelId();
    /// Sets the current level; saves.
    void SetCurrentLevelId(int32_t levelId);
    /// The key balance.
    int32_t GetKeyValue();
    /// keys + delta, or 0 if negative; saves.
    void UpdateKeyValue(int32_t delta);
    /// Flips the sound-effects switch; saves.
    void ToggleSfx();
    bool IsSfxOn();
    /// Flips the music switch; saves.
    void ToggleMusic();
    bool IsMusicOn();
    /// Day (1 to 7) of the last claimed daily reward; 0 = never.
    int32_t GetLastRewardedDayNum();
    /// Time of the last daily-reward claim; 0 or less = never.
    int64_t GetLastTimeClaimDailyReward();
    /// Stores a daily-reward claim; saves once.
    void UpdateClaimDailyRewardData(int64_t lastClaimTime, int32_t lastRewardedDay);
    bool IsFinishedTutorial();
    /// Marks the tutorial finished; saves.
    void SetFinishTutorial();
    bool ShouldShowBannerAds();
    /// Switches banners on for good; saves.
    void SetShowBannerAds();
    /// Highest level id reached by going on or skipping.
    int32_t GetMaxLevelId();
    /// Sets the highest level id reached; saves.
    void SetMaxLevelId(int32_t levelId);

private:
    std::shared_ptr<const GameSettingSO> gameSettings_;
    Engine::PreferenceStore& store_;
    std::unique_ptr<UserPersistentData> persistentData_;
};

}  // namespace Orlek::Tessaly
