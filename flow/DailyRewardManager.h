// The daily reward: which day of the seven-day table is due, opening its popup once per run, and
// the claim.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "flow/DailyRewardScreen.h"

namespace Orlek::Tessaly {

class ClaimDailyRewardEvent;
class DailyRewardMasterSO;
class ShowDailyRewardEvent;
class UserDataSO;

/// One per game scene; the due state is worked out again at every scene start.
class DailyRewardManager : public Engine::Component {
public:
    /// Local hour at which a new reward day begins.
    static constexpr int HOUR_CHECK_DAILY_BONUS = 8;
    /// Days in the cycle; also the smallest table that can be played.
    static constexpr int MAX_REWARD_DAY_NUM = 7;
    /// Reported when the table is too short.
    static constexpr const char* kNotEnoughRewards = "Not enough reward master!!!";

    std::shared_ptr<const DailyRewardMasterSO> rewardMaster;
    std::shared_ptr<UserDataSO> userData;
    Engine::Ref<DailyRewardScreen> dailyRewardPopup;

    /// The day to offer (1 to 7), or the last claimed day while nothing is due.
    int CurrentRewardNum() const { return currentRewardNum; }
    /// A reward can be claimed now.
    bool IsRewardAvailable() const { return isRewardAvailable; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void CheckRewardAvailability();
    bool IsNewRewardDaySinceLastClaim() const;
    void OpenDailyRewardPopup();
    void OnOpenDailyRewardPopup();
    void OnDailyRewardClaimed();

    ShowDailyRewardEvent* showDailyRewardEvent = nullptr;
    ClaimDailyRewardEvent* claimRewardEvent = nullptr;
    int currentRewardNum = 0;
    bool isRewardAvailable = false;
};

}  // namespace Orlek::Tessaly
