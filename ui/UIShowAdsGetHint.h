// The shared rewarded-advert helper that the success, skip and tips popups and the suggestion
// panel make theirs.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Orlek::Ads {
class AAdManager;
class AdEventArgs;
}  // namespace Orlek::Ads

namespace Orlek::Tessaly {

class OnShowPopupNoAdsEvent;
class UIPopupBase;
class UIViewAdsButton;

/// Shows a rewarded advert on behalf of the popup that called InitPopup last, and grants the
/// keys when the advert service reports the reward.
class UIShowAdsGetHint : public Engine::Component {
public:
    /// Serves `_popup`; keeps the earlier button when `_button` is null.
    void InitPopup(UIPopupBase* _popup, UIViewAdsButton* _button);
    /// A popup's watch-advert button: the advert, or the no-advert notice.
    void OnViewAdsClicked();
    /// The suggestion panel's tap: the advert without the availability test.
    void OnViewAdsSuggestRewardedClicked();

    // Outcomes from the advert service.
    void OnRewardKeys(Ads::AAdManager* sender, const Ads::AdEventArgs* args);
    void OnRewardedShowFailed(Ads::AAdManager* sender, const Ads::AdEventArgs* args);
    void OnRewardedDismissed(Ads::AAdManager* sender, const Ads::AdEventArgs* args);
    void OnRewardedAdsReady(Ads::AAdManager* sender, const Ads::AdEventArgs* args);

    UIPopupBase* Popup() const { return popup.Get(); }
    UIViewAdsButton* ViewAdsButton() const { return uiViewAdsButton.Get(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowAdsRewarded();
    void ReleasePopup();
    void RefreshButton();

    Engine::Ref<UIPopupBase> popup;
    Engine::Ref<UIViewAdsButton> uiViewAdsButton;
    OnShowPopupNoAdsEvent* onShowPopupNoAdsEvent = nullptr;
    Ads::AAdManager* subscribed = nullptr;  // the service whose lists hold our handlers
};

}  // namespace Orlek::Tessaly
