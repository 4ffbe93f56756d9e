// Daily reward popup.
#include "ui/UIDailyReward.h"

#include <string>

#include "flow/GameManager.h"
#include "ui/UIRewardItem.h"
#include "ui/UISettings.h"

namespace Orlek::Tessaly {

// Hands rewards to the day items, refreshes them on opening, and closes the popup whole or only
// its card. Show walks the list that Init collected, so Init comes first.
void UIDailyReward::Init(const std::vector<RewardEntity>& rewardEntities) {
    rewardItems.clear();
    for (UIRewardItem* item : gameObject()->GetComponentsInChildren<UIRewardItem>(true)) {
        rewardItems.emplace_back(item);
        const int index = item->DayNum() - 1;
        // Days count from 1 and the list from 0, so day 7 reads index 6; an item whose day has no
        // entry is left as it is.
        if (index >= 0 && index < static_cast<int>(rewardEntities.size())) {
            item->InitKeyNum(rewardEntities[static_cast<size_t>(index)].RewardNum());
        }
    }
}

void UIDailyReward::Show(int currentDay, int lastClaimedDay) {
    for (const auto& ref : rewardItems) {
        if (UIRewardItem* item = ref.Get()) {
            item->UpdateItemInfo(currentDay, lastClaimedDay);
        }
    }
    if (Engine::Text* text = keyNumText.Get()) {
        const GameManager* gm = GameManager::Instance();
        text->SetText(std::to_string(gm != nullptr ? gm->GetKeyNum() : 0));
    }
    // The bool argument selects the base class's overload, not this method again.
    Show(false);
}

void UIDailyReward::OnHide() {
    const UISettings* settings = uiSettingsPopup.Get();
    if (settings != nullptr && settings->IsShowing()) {
        // Stacked: the settings popup keeps its own dimming; ours goes with the card.
        if (Engine::GameObject* bg = background.Get()) {
            bg->SetActive(false);
        }
        HideContent();
        return;
    }
    // Qualified, because a plain Hide() would reach the override below, which calls OnHide again
    // without end.
    UIPopupBase::Hide();
}

void UIDailyReward::Hide() {
    OnHide();
}

}  // namespace Orlek::Tessaly
