// Daily reward. A reward day begins at 08:00 local time; the days run 1 to 7 and start again,
// and a missed calendar day never skips a day of the table. Times are compared as GetUnixTime
// seconds held in 64 bits, so claims keep working after January 2038.
#include "flow/DailyRewardManager.h"

#include <chrono>
#include <vector>

#include "core/TaskUtils.h"
#include "core/event/EventManager.h"
#include "data/DailyRewardMasterSO.h"
#include "data/GameStatic.h"
#include "data/store/UserDataSO.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "flow/FlowEvents.h"
#include "flow/GameManager.h"
#include "flow/UnixTime.h"

namespace Orlek::Tessaly {

namespace {

bool HasFullTable(const std::shared_ptr<const DailyRewardMasterSO>& table) {
    return table && table->GetRewardMasters().size() >=
                        static_cast<size_t>(DailyRewardManager::MAX_REWARD_DAY_NUM);
}

}  // namespace

void DailyRewardManager::OnEnable() {
    using Core::Event::EventManager;
    showDailyRewardEvent = EventManager::GetEventObject<ShowDailyRewardEvent>();
    claimRewardEvent = EventManager::GetEventObject<ClaimDailyRewardEvent>();
    showDailyRewardEvent->AddListener(this, &DailyRewardManager::OnOpenDailyRewardPopup);
    claimRewardEvent->AddListener(this, &DailyRewardManager::OnDailyRewardClaimed);
}

void DailyRewardManager::OnDisable() {
    showDailyRewardEvent->RemoveAllListeners();
    claimRewardEvent->RemoveAllListeners();
}

void DailyRewardManager::Start() {
    if (!HasFullTable(rewardMaster)) {
        // The content loader refuses such a table; a scene built without one still plays.
        Engine::Log::Error(kNotEnoughRewards);
        return;
    }
    CheckRewardAvailability();
    GameManager* gm = GameManager::Instance();
    if (isRewardAvailable && gm != nullptr && gm->IsFinishedTutorial() &&
        !GameStatic::HasShowedDailyReward()) {
        Core::TaskUtils::ScheduleInNextFrame(this, [this] { OpenDailyRewardPopup(); });
    }
}

void DailyRewardManager::CheckRewardAvailability() {
    currentRewardNum = userData ? userData->GetLastRewardedDayNum() : 0;
    if (currentRewardNum > 0 && !IsNewRewardDaySinceLastClaim()) {
        isRewardAvailable = false;
        return;
    }
    isRewardAvailable = true;
    // A stored day outside 0..7 (a damaged record) starts the cycle again rather than reading
    // past the table.
    const int next = currentRewardNum + 1;
    currentRewardNum = next < 1 || next > MAX_REWARD_DAY_NUM ? 1 : next;
}

bool DailyRewardManager::IsNewRewardDaySinceLastClaim() const {
    const int64_t lastClaim = userData ? userData->GetLastTimeClaimDailyReward() : 0;
    if (lastClaim <= 0) {
        return true;
    }
    using namespace std::chrono;
    const local_seconds now = Engine::Device::LocalNow();
    const local_days today = floor<days>(now);
    if (now - today < hours(HOUR_CHECK_DAILY_BONUS)) {
        return false;
    }
    const auto checkpoint =
        static_cast<int64_t>(Utils::GetUnixTime(today + hours(HOUR_CHECK_DAILY_BONUS)));
    return lastClaim < checkpoint;
}

void DailyRewardManager::OpenDailyRewardPopup() {
    DailyRewardScreen* popup = dailyRewardPopup.Get();
    if (popup == nullptr || !HasFullTable(rewardMaster)) {
        return;
    }
    if (!popup->IsInitiated()) {
        popup->Init(rewardMaster->GetRewardMasters());
        popup->SetIsInitiated(true);
    }
    const int lastClaimed = isRewardAvailable ? currentRewardNum - 1
                                              : (userData ? userData->GetLastRewardedDayNum() : 0);
    popup->Show(currentRewardNum, lastClaimed);
    GameStatic::OnShowedDailyReward();
}

void DailyRewardManager::OnOpenDailyRewardPopup() {
    if (!isRewardAvailable) {
        CheckRewardAvailability();  // a new reward day may have begun meanwhile
    }
    OpenDailyRewardPopup();
}

void DailyRewardManager::OnDailyRewardClaimed() {
    if (!isRewardAvailable || !HasFullTable(rewardMaster) || !userData) {
        return;
    }
    const RewardEntity& reward = rewardMaster->GetRewardMasters()[currentRewardNum - 1];
    if (reward.Type() != RewardType::Key) {
        return;
    }
    if (GameManager* gm = GameManager::Instance()) {
        gm->UpdateKeyNum(reward.RewardNum());
    }
    const auto now = static_cast<int64_t>(Utils::GetUnixTime(Engine::Device::LocalNow()));
    userData->UpdateClaimDailyRewardData(now, currentRewardNum);
    isRewardAvailable = false;
    if (DailyRewardScreen* popup = dailyRewardPopup.Get(); popup != nullptr && popup->IsShowing()) {
        popup->OnHide();
    }
}

}  // namespace Orlek::Tessaly
