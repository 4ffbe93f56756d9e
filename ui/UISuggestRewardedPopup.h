// The side panel offering keys for a rewarded advert when the player seems stuck.
#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIPopupBase.h"

namespace Orlek::Tessaly {

class TimeManager;
class UIShowAdsGetHint;

/// Rewarded-hint offer; it slides in and out instead of popping. A reward only clears its busy
/// flag (it keeps the base's UpdateAfterRewardedAds).
class UISuggestRewardedPopup : public UIPopupBase, public SuggestRewardedScreen {
public:
    /// Seconds of either slide.
    static constexpr float kSlideDuration = 0.5f;

    Engine::Ref<TimeManager> timeManager;
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::Text> txtNumOfHint;    ///< "+{0}"
    Engine::Ref<Engine::Image> imgProgessBar;  ///< drains with the countdown
    float positionXShow = 0.0f;
    float positionXHide = 0.0f;
    Engine::Ref<UIShowAdsGetHint> uiShowAdsGetHint;

    /// Parks the panel out of sight.
    void Init() override;
    /// A new offer: the key number, then the slide in.
    void OnShow() override;
    /// Slides the offer out.
    void OnHide() override;
    /// The panel's button: takes the offer.
    void OnButtonClicked();

    void FixedUpdate() override;

private:
    void Slide(float x, Engine::Ease ease);

    Engine::Vector2 positionHide{};
    Engine::Tween slideTween;
};

}  // namespace Orlek::Tessaly
