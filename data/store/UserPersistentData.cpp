// Field order in VisitJsonFields is the stored order; keep it.
#include "data/store/UserPersistentData.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "data/RunningModeChecks.h"

namespace Orlek::Tessaly {

UserPersistentData::UserPersistentData(Engine::PreferenceStore& store, std::string key,
                                       bool isResetMode)
    : PersistentDataBase(store) {
    SetKey(std::move(key));
    SetIsResetMode(isResetMode);
}

void UserPersistentData::Reset(const GameSettingSO& settings) {
    PersistentDataBase::Reset(settings);
    levelId = 1;
    keys = Utils::IsPublisherMode(settings) ? settings.InitialKeyPublisher()
                                            : settings.InitialKeyNum();
    sfxOn = true;
    musicOn = true;
    lastRewardedDay = 0;
    drLastClaimTime = 0;
    finishedTutorial = false;
    showBannerAds = false;
    maxLevelId = 0;
}

void UserPersistentData::UpdateKeys(int32_t delta) {
    // Summed wide so that a huge reward saturates instead of wrapping negative.
    const int64_t sum = static_cast<int64_t>(keys) + delta;
    keys = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
}

void UserPersistentData::VisitJsonFields(Engine::JsonFields& fields) {
    // Stored values outside the game's own range make the record corrupt (kept, then reset).
    constexpr int32_t kAny = std::numeric_limits<int32_t>::max();
    fields.Int("levelId", levelId, 1, kAny);
    fields.Int("keys", keys, 0, kAny);
    fields.Bool("sfxOn", sfxOn);
    fields.Bool("musicOn", musicOn);
    fields.Int("lastRewardedDay", lastRewardedDay, 0, 7);
    fields.Int64("drLastClaimTime", drLastClaimTime);
    fields.Bool("finishedTutorial", finishedTutorial);
    fields.Bool("showBannerAds", showBannerAds);
    fields.Int("maxLevelId", maxLevelId, 0, kAny);
}

}  // namespace Orlek::Tessaly
