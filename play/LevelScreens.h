// What the level controller asks of the HUD and the popups. The interface layer implements these
// views; the scene builder hands the implementations to the controller.
#pragma once

#include <memory>
#include <string>

#include "data/Enums.h"

namespace Orlek::Tessaly {

class LevelData1SO;

/// A modal screen the controller opens, closes and asks about.
class PopupScreen {
public:
    /// Shows the screen; with `hasTapToClose` a tap on its background closes it.
    virtual void Show(bool hasTapToClose) = 0;
    /// Hides the screen with its background.
    virtual void Hide() = 0;
    /// True while the screen is showing.
    virtual bool IsShowing() const = 0;
    /// Draws the screen above its siblings.
    virtual void BringToFront() = 0;

protected:
    ~PopupScreen() = default;
};

/// The heads-up display of a level.
class HudScreen {
public:
    /// Title, objective and whether the skip button shows; then the normal panels.
    virtual void Init(const std::string& title, const std::string& objective, bool showSkipBtn) = 0;
    /// Normal panels, or the demo panels with the stop button.
    virtual void SetNormalMode(bool isNormal) = 0;
    /// Shows the key count.
    virtual void UpdateKeyNum(int num) = 0;
    /// Marks the hint button once the hint is bought.
    virtual void UpdateHintButtonColor(bool hasBoughtHint) = 0;
    /// Makes the active buttons non-interactable.
    virtual void DisableAllButtons() = 0;
    /// Makes the active buttons interactable.
    virtual void EnableAllButtons() = 0;
    /// The centre-of-screen notice.
    virtual void ShowNotice(const std::string& text) = 0;
    /// The demo's step notice ("Move 3"), straight on the HUD's guide notice.
    virtual void ShowGuideNotice(const std::string& text) = 0;
    /// Shows or hides the HUD's elements.
    virtual void OnShow(bool isShow) = 0;
    /// Calms the Go button once the level is won: there is nothing left to row.
    virtual void StopGoPulse() {}

protected:
    ~HudScreen() = default;
};

/// The popup shown when a rule breaks.
class FailScreen : public virtual PopupScreen {
public:
    /// Places the panel for where the rule broke and shows the rule's message.
    virtual void UpdatePopupBeforeShowing(FailLocation failLocation,
                                          const std::string& failDescription) = 0;

protected:
    ~FailScreen() = default;
};

/// The popup shown after a win.
class SuccessScreen : public virtual PopupScreen {
public:
    using PopupScreen::Show;
    /// Title and move report; Next only with a next level (`nextLvId` > 0).
    virtual void Show(int nextLvId, int userMoveNum, int optimalMoveNum) = 0;

protected:
    ~SuccessScreen() = default;
};

/// The popup with the level's hint and the demo.
class TipsScreen : public virtual PopupScreen {
public:
    /// Fills the popup for the level and shows it.
    virtual void ShowWithData(std::shared_ptr<LevelData1SO> data) = 0;
    /// Refreshes what a purchase changed while the popup shows.
    virtual void UpdateUiDisplay() = 0;

protected:
    ~TipsScreen() = default;
};

/// The popup that skips the level for keys.
class SkipScreen : public virtual PopupScreen {
public:
    /// Fills the popup for the level after this one and shows it.
    virtual void InitAndShow(int nextLevelId) = 0;

protected:
    ~SkipScreen() = default;
};

/// The popup with the level's rules.
class RulesScreen : public virtual PopupScreen {
public:
    /// Sets the rules text.
    virtual void InitData(const std::string& rules) = 0;
    /// True once the text is set for this scene.
    virtual bool IsInitiated() const = 0;
    virtual void SetIsInitiated(bool value) = 0;

protected:
    ~RulesScreen() = default;
};

/// The side panel offering keys for a rewarded advert.
class SuggestRewardedScreen {
public:
    /// Parks the panel out of sight.
    virtual void Init() = 0;
    /// Slides the offer in.
    virtual void OnShow() = 0;
    /// Slides the offer out.
    virtual void OnHide() = 0;

protected:
    ~SuggestRewardedScreen() = default;
};

/// The first-level tutorial overlay.
class TutorialScreen {
public:
    /// True when the tutorial has never started and the current level is the first.
    virtual bool CanShowTutorial() const = 0;
    /// True during the tutorial's steps.
    virtual bool IsShowing() const = 0;
    /// Leaves the current step and moves to the next after `waitTime` seconds.
    virtual void OnNext(float waitTime) = 0;

protected:
    ~TutorialScreen() = default;
};

}  // namespace Orlek::Tessaly
