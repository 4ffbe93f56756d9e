// Daily reward day item.
#include "ui/UIRewardItem.h"

#include <string>

#include "core/event/EventManager.h"
#include "data/Defines.h"
#include "flow/FlowEvents.h"

namespace Orlek::Tessaly {

namespace {
void SetRewardPartActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.Get()) {
        o->SetActive(active);
    }
}
}  // namespace

void UIRewardItem::OnEnable() {
    claimRewardEvent = Core::Event::EventManager::GetEventObject<ClaimDailyRewardEvent>();
}

void UIRewardItem::InitKeyNum(int num) {
    if (Engine::Text* text = keyNumText.Get()) {
        text->SetText("+" + std::to_string(num));
    }
}

void UIRewardItem::UpdateItemInfo(int currentDay, int lastDayClaimed) {
    canClaim = false;
    SetRewardPartActive(currentDayFrame, dayNum == currentDay);
    SetRewardPartActive(otherDayFrame, dayNum != currentDay);
    Engine::Image* key = keyImage.Get();
    if (dayNum <= lastDayClaimed) {
        if (key != nullptr) {
            const Rgba yellow = Defines::MainYellow;
            key->color = Engine::Color{yellow.r, yellow.g, yellow.b, yellow.a};
        }
        SetRewardPartActive(claimed, true);
        SetRewardPartActive(lockIcon, false);
        SetRewardPartActive(getIndicator, false);
        return;
    }
    if (key != nullptr) {
        key->color = Engine::Color::White();
    }
    SetRewardPartActive(claimed, false);
    const bool offered = dayNum == currentDay;
    canClaim = offered;
    SetRewardPartActive(lockIcon, !offered);
    SetRewardPartActive(getIndicator, offered);
}

void UIRewardItem::OnItemClicked() {
    if (!canClaim) {
        return;
    }
    if (claimRewardEvent == nullptr) {
        claimRewardEvent = Core::Event::EventManager::GetEventObject<ClaimDailyRewardEvent>();
    }
    claimRewardEvent->Invoke();
}

}  // namespace Orlek::Tessaly
