// The daily reward popup: seven day items and the key balance; it may sit over the settings
// popup.
#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "flow/DailyRewardScreen.h"
#include "ui/UIPopupBase.h"

namespace Orlek::Tessaly {

class UIRewardItem;
class UISettings;

/// Daily reward popup; opens without tap-to-close.
class UIDailyReward : public UIPopupBase, public DailyRewardScreen {
public:
    Engine::Ref<Engine::Text> keyNumText;     ///< the player's key balance
    Engine::Ref<UISettings> uiSettingsPopup;  ///< the settings popup it may be stacked on

    /// Collects the day items under the popup (hidden ones too) and gives each its reward.
    void Init(const std::vector<RewardEntity>& rewardEntities) override;
    /// Refreshes every day and the balance, then opens.
    void Show(int currentDay, int lastClaimedDay) override;
    using UIPopupBase::Show;
    /// Over the settings popup only its own content closes, keeping the settings' dimming.
    void OnHide() override;
    /// The close button: the same as after a claim.
    void Hide() override;
    bool IsInitiated() const override { return isInitiated; }
    void SetIsInitiated(bool value) override { isInitiated = value; }

    const std::vector<Engine::Ref<UIRewardItem>>& RewardItems() const { return rewardItems; }

private:
    bool isInitiated = false;
    std::vector<Engine::Ref<UIRewardItem>> rewardItems;
};

}  // namespace Orlek::Tessaly
