// One day of the daily reward popup: claimed, offered or locked.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orlek::Tessaly {

class ClaimDailyRewardEvent;

/// A day item; tapping the offered day claims it.
class UIRewardItem : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> currentDayFrame;  ///< frame of the offered day
    Engine::Ref<Engine::GameObject> otherDayFrame;    ///< frame of every other day
    Engine::Ref<Engine::Image> keyImage;              ///< tinted yellow once claimed
    Engine::Ref<Engine::Text> keyNumText;             ///< "+N"
    Engine::Ref<Engine::GameObject> claimed;          ///< claimed mark
    Engine::Ref<Engine::GameObject> lockIcon;         ///< days still to come
    Engine::Ref<Engine::GameObject> getIndicator;     ///< shown on the day that can be claimed
    int32_t dayNum = 1;                               ///< 1 to 7

    int32_t DayNum() const { return dayNum; }
    /// "+" and the number of keys.
    void InitKeyNum(int num);
    /// Claimed up to `lastDayClaimed`, `currentDay` offered, the rest locked.
    void UpdateItemInfo(int currentDay, int lastDayClaimed);
    /// Raises ClaimDailyRewardEvent when this day can be claimed.
    void OnItemClicked();
    bool CanClaim() const { return canClaim; }

    void OnEnable() override;

private:
    ClaimDailyRewardEvent* claimRewardEvent = nullptr;
    bool canClaim = false;
};

}  // namespace Orlek::Tessaly
