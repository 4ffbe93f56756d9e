// Base of every modal popup: show, hide, and a busy flag against repeated taps.
#pragma once

#include "engine/scene/Component.h"

namespace Orlek::Tessaly {

/// A modal popup; showing activates its object, hiding deactivates it.
class UIPopupBase : public Engine::Component {
public:
    /// Shows the popup; with `hasTapToClose` a tap on the background closes it.
    virtual void Show(bool hasTapToClose);
    /// Hides the popup.
    virtual void Hide();
    /// Hides only the popup object, leaving the background.
    virtual void HideContent();
    /// True while the popup object is active in the hierarchy.
    bool IsShowing() const;
    /// Called when a rewarded advert flow ends; clears the busy flag.
    virtual void UpdateAfterRewardedAds() { isProcessing = false; }

    bool IsProcessing() const { return isProcessing; }
    void SetIsProcessing(bool value) { isProcessing = value; }

protected:
    bool isProcessing = false;
};

}  // namespace Orlek::Tessaly
