// What the daily reward manager asks of its popup. The interface layer implements it; the scene
// builder hands it over.
#pragma once

#include <vector>

#include "data/RewardEntity.h"
#include "play/LevelScreens.h"

namespace Orlek::Tessaly {

/// The seven-day reward popup.
class DailyRewardScreen : public virtual PopupScreen {
public:
    /// Gives every day item its reward (once per popup).
    virtual void Init(const std::vector<RewardEntity>& rewardEntities) = 0;
    /// Marks the claimed, offered and locked days, shows the balance and opens.
    virtual void Show(int currentDay, int lastClaimedDay) = 0;
    /// Closes after a claim (only its own content when stacked on the settings popup).
    virtual void OnHide() = 0;
    virtual bool IsInitiated() const = 0;
    virtual void SetIsInitiated(bool value) = 0;

protected:
    ~DailyRewardScreen() = default;
};

}  // namespace Orlek::Tessaly
