// The shared rewarded-advert helper that the success, skip and tips popups make theirs.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Orlek::Tessaly {

class UIPopupBase;
class UIViewAdsButton;

/// Shows a rewarded advert on behalf of the popup that called InitPopup last.
class UIShowAdsGetHint : public Engine::Component {
public:
    /// Serves `_popup`; keeps the earlier button when `_button` is null.
    void InitPopup(UIPopupBase* _popup, UIViewAdsButton* _button);
    /// A popup's watch-advert button: the advert, or the no-advert notice.
    void OnViewAdsClicked();
    /// The suggestion panel's tap: the advert without the availability test.
    void OnViewAdsSuggestRewardedClicked();

    UIPopupBase* Popup() const { return popup.Get(); }
    UIViewAdsButton* ViewAdsButton() const { return uiViewAdsButton.Get(); }

private:
    void ShowAdsRewarded();

    Engine::Ref<UIPopupBase> popup;
    Engine::Ref<UIViewAdsButton> uiViewAdsButton;
};

}  // namespace Orlek::Tessaly
