// Thin by design: each operation is one field change and, for setters, one save.
#include "data/store/UserDataSO.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "data/RunningModeChecks.h"

namespace Orlek::Tessaly {

// Forwards the game's reads and changes to one record, which PersistentData() builds on the first
// call. Getters read the field in memory; a change sets its field and then goes through SaveData,
// which stores the whole record. Nothing here loads by itself, so LoadData has to come before the
// first setter: outside reset mode, that setter's save would otherwise write the constructed
// values under the key.
UserDataSO::UserDataSO(std::shared_ptr<const GameSettingSO> gameSettings,
                       Engine::PreferenceStore& store)
    : gameSettings_(std::move(gameSettings)), store_(store) {
    // Tests the member, since the parameter has been moved from and is null by now.
    if (!gameSettings_) {
        throw std::invalid_argument("UserDataSO needs the game settings");
    }
}

UserPersistentData& UserDataSO::PersistentData() {
    if (!persistentData_) {
        // Key and reset mode are fixed here for the life of the record; a data version of "7"
        // gives the key "userData_7".
        persistentData_ = std::make_unique<UserPersistentData>(
            store_, std::string(UserPersistentData::KEY_PREFIX) + gameSettings_->DataVersion(),
            Utils::IsResetMode(*gameSettings_));
    }
    return *persistentData_;
}

// The argument does not change the record's key or reset mode; those come from the constructor's
// settings.
void UserDataSO::LoadData(const GameSettingSO& settings) {
    PersistentData().Load(settings);
}
void UserDataSO::SaveData() {
    PersistentData().Save();
}

int32_t UserDataSO::GetCurrentLevelId() {
    return PersistentData().levelId;
}
void UserDataSO::SetCurrentLevelId(int32_t levelId) {
    PersistentData().levelId = levelId;
    SaveData();
}

int32_t UserDataSO::GetKeyValue() {
    return PersistentData().keys;
}
void UserDataSO::UpdateKeyValue(int32_t delta) {
    // The sum is clamped: 3 keys and a delta of -5 leave 0, and that 0 is saved.
    PersistentData().UpdateKeys(delta);
    SaveData();
}

void UserDataSO::ToggleSfx() {
    PersistentData().sfxOn = !PersistentData().sfxOn;
    SaveData();
}
bool UserDataSO::IsSfxOn() {
    return PersistentData().sfxOn;
}

void UserDataSO::ToggleMusic() {
    PersistentData().musicOn = !PersistentData().musicOn;
    SaveData();
}
bool UserDataSO::IsMusicOn() {
    return PersistentData().musicOn;
}

int32_t UserDataSO::GetLastRewardedDayNum() {
    return PersistentData().lastRewardedDay;
}
int64_t UserDataSO::GetLastTimeClaimDailyReward() {
    return PersistentData().drLastClaimTime;
}
void UserDataSO::UpdateClaimDailyRewardData(int64_t lastClaimTime, int32_t lastRewardedDay) {
    // Both fields change before the single save, so a new claim time is not stored with the old
    // day.
    PersistentData().drLastClaimTime = lastClaimTime;
    PersistentData().lastRewardedDay = lastRewardedDay;
    SaveData();
}

bool UserDataSO::IsFinishedTutorial() {
    return PersistentData().finishedTutorial;
}
void UserDataSO::SetFinishTutorial() {
    PersistentData().finishedTutorial = true;
    SaveData();
}

bool UserDataSO::ShouldShowBannerAds() {
    return PersistentData().showBannerAds;
}
void UserDataSO::SetShowBannerAds() {
    PersistentData().showBannerAds = true;
    SaveData();
}

int32_t UserDataSO::GetMaxLevelId() {
    return PersistentData().maxLevelId;
}
void UserDataSO::SetMaxLevelId(int32_t levelId) {
    // Assigned without a comparison, so a lower id lowers the stored maximum.
    PersistentData().maxLevelId = levelId;
    SaveData();
}

}  // namespace Orlek::Tessaly
