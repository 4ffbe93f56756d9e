// Base of every modal popup: pop-in over a dimming background, optional
// tap-to-close, a busy flag against repeated taps, and deafness to taps while it pops in.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "play/LevelScreens.h"

namespace Orlek::Tessaly {

/// A modal popup; showing pops it in from 0.3 scale, hiding deactivates it.
class UIPopupBase : public Engine::Component, public virtual PopupScreen {
public:
    /// Scale the popup starts its pop-in from.
    static constexpr float kShowStartScale = 0.3f;
    /// Length of the pop-in, in seconds.
    static constexpr float kShowDuration = 0.3f;

    UIPopupBase();
    ~UIPopupBase() override;
    UIPopupBase(const UIPopupBase&) = delete;
    UIPopupBase& operator=(const UIPopupBase&) = delete;

    /// Every popup that exists, in the order they were made, shown or not: finding the top
    /// one goes over these few instead of the whole hierarchy each frame.
    static const std::vector<UIPopupBase*>& All();

    Engine::Ref<Engine::GameObject> background;                 ///< dimming layer; may be absent
    Engine::Ref<Engine::Button> backgroundButton;               ///< full-screen button on it
    Engine::Ref<Engine::GameObject> txtTapToCloseOnBackground;  ///< caption; may be absent

    /// Shows the popup; with `hasTapToClose` (and a caption) a tap on the
    /// background closes it.
    void Show(bool hasTapToClose) override;
    /// Hides background, caption and content.
    void Hide() override;
    /// Hides only the popup object (and plays the close sound), leaving the
    /// background.
    virtual void HideContent();
    /// True while the popup object is active in the hierarchy.
    bool IsShowing() const override;
    /// True during the pop-in: taps then reach neither the popup nor its background, so the
    /// second tap of a quick double tap cannot close what the first one opened.
    bool IsOpening() const;
    /// True when a tap on the background closes the popup (its caption says so).
    bool HasTapToClose() const;
    /// Draws the popup above its siblings.
    void BringToFront() override;
    /// Called when a rewarded advert flow ends; clears the busy flag.
    virtual void UpdateAfterRewardedAds() { isProcessing = false; }

    bool IsProcessing() const { return isProcessing; }
    void SetIsProcessing(bool value) { isProcessing = value; }

protected:
    bool isProcessing = false;

private:
    void GuardOpening(bool on);

    Engine::Tween showTween;
    double shownAt = -1.0;
    Engine::Ref<Engine::GameObject> openingGuard;
};

}  // namespace Orlek::Tessaly
