// Rewarded-hint offer: slides in with an overshoot, drains its bar with the countdown, and
// slides out on time-out or when taken.
#include "ui/UISuggestRewardedPopup.h"

#include <string>

#include "core/TextFormat.h"
#include "engine/tween/Tweens.h"
#include "play/SuggestRewardedData.h"
#include "play/TimeManager.h"
#include "ui/UIShowAdsGetHint.h"

namespace Orlek::Tessaly {

// Moves a side panel between a hidden and a shown x position while keeping its height. Init parks
// it at once, whereas OnShow and OnHide both go through Slide and so share one tween. During the
// countdown FixedUpdate copies the timer's share into the bar, and a tap reports to the timer, the
// offer data and the advert helper before the panel hides.
void UISuggestRewardedPopup::Init() {
    Engine::RectTransform* panel = rectTransform.Get();
    if (panel == nullptr) {
        return;
    }
    positionHide = {positionXHide, panel->anchoredPosition().y};
    panel->SetAnchoredPosition(positionHide);
}

void UISuggestRewardedPopup::OnShow() {
    SuggestRewardedData::InitToShow();
    if (Engine::Text* text = txtNumOfHint.Get()) {
        text->SetText(Core::FormatText("+{0}", {std::to_string(SuggestRewardedData::KeyNum())}));
    }
    if (UIShowAdsGetHint* helper = uiShowAdsGetHint.Get()) {
        helper->InitPopup(this, nullptr);
    }
    if (Engine::Image* bar = imgProgessBar.Get()) {
        bar->SetFillAmount(1.0f);
    }
    Slide(positionXShow, Engine::Ease::OutBack);
}

void UISuggestRewardedPopup::OnHide() {
    SuggestRewardedData::OnHide();
    Slide(positionXHide, Engine::Ease::InBack);
}

void UISuggestRewardedPopup::Slide(float x, Engine::Ease ease) {
    Engine::RectTransform* panel = rectTransform.Get();
    if (panel == nullptr) {
        return;
    }
    // Stops a slide still under way; otherwise two tweens would pull the panel at once when it is
    // hidden during its entry.
    slideTween.Kill();
    slideTween = Engine::Tweens::AnchorMove(panel, {x, panel->anchoredPosition().y}, kSlideDuration)
                     .SetEase(ease);
}

void UISuggestRewardedPopup::OnButtonClicked() {
    if (TimeManager* timer = timeManager.Get()) {
        timer->OnSuggestRewardedHintClicked();
    }
    SuggestRewardedData::OnClicked();
    if (UIShowAdsGetHint* helper = uiShowAdsGetHint.Get()) {
        helper->OnViewAdsSuggestRewardedClicked();
    }
    OnHide();
}

void UISuggestRewardedPopup::FixedUpdate() {
    TimeManager* timer = timeManager.Get();
    Engine::Image* bar = imgProgessBar.Get();
    // Outside the countdown the bar is left alone, so it keeps the full fill from OnShow until the
    // timer starts counting.
    if (timer != nullptr && bar != nullptr && timer->OnCountdownSuggestRewarded()) {
        bar->SetFillAmount(timer->SuggestCountdownPercent());
    }
}

}  // namespace Orlek::Tessaly
