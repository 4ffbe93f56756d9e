// Rewarded-advert helper. The advert outcomes (keys granted, failure, dismissal) are wired with
// the rewarded-advert prompts; until then an advert that could start keeps the popup busy only
// while the service is asked.
#include "ui/UIShowAdsGetHint.h"

#include "core/event/EventManager.h"
#include "flow/FlowEvents.h"
#include "flow/SfxController.h"
#include "services/ads/AAdManager.h"
#include "services/ads/AdManagerFactory.h"
#include "services/ads/RewardedAdsAvailable.h"
#include "ui/UIPopupBase.h"
#include "ui/UIViewAdsButton.h"

namespace Orlek::Tessaly {

void UIShowAdsGetHint::InitPopup(UIPopupBase* _popup, UIViewAdsButton* _button) {
    popup = _popup;
    if (_button != nullptr) {
        uiViewAdsButton = _button;
    }
}

void UIShowAdsGetHint::OnViewAdsClicked() {
    if (Utils::RewardedAdsAvailable()) {
        ShowAdsRewarded();
        return;
    }
    Core::Event::EventManager::GetEventObject<OnShowPopupNoAdsEvent>()->Invoke();
    if (UIViewAdsButton* button = uiViewAdsButton.Get()) {
        button->Init(Utils::RewardedAdsAvailable());
    }
}

void UIShowAdsGetHint::OnViewAdsSuggestRewardedClicked() {
    ShowAdsRewarded();
}

void UIShowAdsGetHint::ShowAdsRewarded() {
    UIPopupBase* served = popup.Get();
    if (served == nullptr || served->IsProcessing()) {
        return;
    }
    served->SetIsProcessing(true);
    SfxController::Instance()->TriggerBtnClickSfx();
    Ads::AAdManager* ads = Ads::AdManagerFactory::GetAdManager();
    if (ads == nullptr || !ads->ShowAdForKeys()) {
        served->SetIsProcessing(false);
    }
}

}  // namespace Orlek::Tessaly
