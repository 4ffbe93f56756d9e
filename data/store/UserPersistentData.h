// The player record: keys, current and highest level, sound switches, daily reward, flags.
#pragma once

#include <cstdint>
#include <string_view>

#include "data/store/PersistentDataBase.h"

namespace Orlek::Tessaly {

/// Stored under "userData_" + the settings' data version; fields in stored order.
class UserPersistentData : public PersistentDataBase {
public:
    static constexpr std::string_view KEY_PREFIX = "userData_";

    /// A record with the constructed values, stored under `key`.
    UserPersistentData(Engine::PreferenceStore& store, std::string key, bool isResetMode);

    /// Current level (the one the game scene opens).
    int32_t levelId = 1;
    /// Key balance; never below 0.
    int32_t keys = 1;
    bool sfxOn = true;
    bool musicOn = true;
    /// Day 1 to 7 of the last claimed daily reward; 0 = never.
    int32_t lastRewardedDay = 0;
    /// Time of the last daily-reward claim in seconds (see GetUnixTime); 0 or less = never.
    /// Held wide: the seconds outgrow 32 bits in January 2038.
    int64_t drLastClaimTime = 0;
    bool finishedTutorial = false;
    bool showBannerAds = false;
    /// Highest level id reached by going on or by skipping.
    int32_t maxLevelId = 0;

    /// Deletes the entry and takes the new-player values (publisher keys in Publisher mode).
    void Reset(const GameSettingSO& settings) override;
    /// keys + delta, or 0 if that is negative; not saved.
    void UpdateKeys(int32_t delta);

    /// The stored fields, in stored order.
    void VisitJsonFields(Engine::JsonFields& fields) override;
};

}  // namespace Orlek::Tessaly
