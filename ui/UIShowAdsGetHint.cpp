// Rewarded-advert helper. The served popup is busy from the start of an advert until the service
// reports the reward, a failure or the dismissal; every one of those outcomes releases it.
#include "ui/UIShowAdsGetHint.h"

#include "core/event/EventManager.h"
#include "flow/FlowEvents.h"
#include "flow/GameManager.h"
#include "flow/SfxController.h"
#include "play/SuggestRewardedData.h"
#include "services/ads/AAdManager.h"
#include "services/ads/AdManagerFactory.h"
#include "services/ads/RewardedAdsAvailable.h"
#include "ui/UIPopupBase.h"
#include "ui/UIViewAdsButton.h"

namespace Orlek::Tessaly {

void UIShowAdsGetHint::OnEnable() {
    Ads::AAdManager* ads = Ads::AdManagerFactory::GetAdManager();
    ads->RewardedAdsGetKeys.AddListener(this, &UIShowAdsGetHint::OnRewardKeys);
    ads->RewardedAdReady.AddListener(this, &UIShowAdsGetHint::OnRewardedAdsReady);
    ads->RewardedAdShowFailed.AddListener(this, &UIShowAdsGetHint::OnRewardedShowFailed);
    ads->RewardedAdDismissed.AddListener(this, &UIShowAdsGetHint::OnRewardedDismissed);
    subscribed = ads;
    onShowPopupNoAdsEvent = Core::Event::EventManager::GetEventObject<OnShowPopupNoAdsEvent>();
}

void UIShowAdsGetHint::OnDisable() {
    // The service may have been replaced since (tests); only the one we joined holds us.
    Ads::AAdManager* ads = subscribed;
    if (ads == nullptr || ads != Ads::AdManagerFactory::GetAdManager()) {
        subscribed = nullptr;
        return;
    }
    ads->RewardedAdsGetKeys.RemoveListener(this, &UIShowAdsGetHint::OnRewardKeys);
    ads->RewardedAdReady.RemoveListener(this, &UIShowAdsGetHint::OnRewardedAdsReady);
    ads->RewardedAdShowFailed.RemoveListener(this, &UIShowAdsGetHint::OnRewardedShowFailed);
    ads->RewardedAdDismissed.RemoveListener(this, &UIShowAdsGetHint::OnRewardedDismissed);
    subscribed = nullptr;
}

void UIShowAdsGetHint::InitPopup(UIPopupBase* _popup, UIViewAdsButton* _button) {
    popup = _popup;
    if (_button != nullptr) {
        uiViewAdsButton = _button;
    }
}

void UIShowAdsGetHint::OnViewAdsClicked() {
    if (Utils::RewardedAdsAvailable()) {
        if (SuggestRewardedData::AvaiableEarn()) {
            // An advert started from a popup pays the normal reward, not the suggestion's.
            SuggestRewardedData::OnReset();
        }
        ShowAdsRewarded();
        return;
    }
    if (onShowPopupNoAdsEvent == nullptr) {
        onShowPopupNoAdsEvent = Core::Event::EventManager::GetEventObject<OnShowPopupNoAdsEvent>();
    }
    onShowPopupNoAdsEvent->Invoke();
    RefreshButton();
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
    GameManager* gm = GameManager::Instance();
    if (gm != nullptr && (gm->IsResetMode() || gm->IsPublisherMode())) {
        // Test builds: the keys without an advert; the popup is not refreshed.
        gm->GiveRewardedKeys();
        served->SetIsProcessing(false);
        return;
    }
    if (!Ads::AdManagerFactory::GetAdManager()->ShowAdForKeys()) {
        served->SetIsProcessing(false);
    }
}

void UIShowAdsGetHint::ReleasePopup() {
    if (UIPopupBase* served = popup.Get()) {
        served->SetIsProcessing(false);
    }
}

void UIShowAdsGetHint::RefreshButton() {
    if (UIViewAdsButton* button = uiViewAdsButton.Get()) {
        button->Init(Utils::RewardedAdsAvailable());
    }
}

void UIShowAdsGetHint::OnRewardKeys(Ads::AAdManager* /*sender*/, const Ads::AdEventArgs* /*args*/) {
    if (GameManager* gm = GameManager::Instance()) {
        gm->GiveRewardedKeys();
    }
    if (UIPopupBase* served = popup.Get()) {
        served->UpdateAfterRewardedAds();
    }
}

void UIShowAdsGetHint::OnRewardedShowFailed(Ads::AAdManager* /*sender*/,
                                            const Ads::AdEventArgs* /*args*/) {
    ReleasePopup();
    if (onShowPopupNoAdsEvent == nullptr) {
        onShowPopupNoAdsEvent = Core::Event::EventManager::GetEventObject<OnShowPopupNoAdsEvent>();
    }
    onShowPopupNoAdsEvent->Invoke();
    RefreshButton();
}

void UIShowAdsGetHint::OnRewardedDismissed(Ads::AAdManager* /*sender*/,
                                           const Ads::AdEventArgs* /*args*/) {
    ReleasePopup();
}

void UIShowAdsGetHint::OnRewardedAdsReady(Ads::AAdManager* /*sender*/,
                                          const Ads::AdEventArgs* /*args*/) {
    RefreshButton();
}

}  // namespace Orlek::Tessaly
