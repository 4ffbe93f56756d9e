// The side panel offering keys for a rewarded advert when the player seems stuck.
#pragma once

#include "ui/UIPopupBase.h"

namespace Orlek::Tessaly {

/// Rewarded-hint offer; it slides in and out instead of popping.
class UISuggestRewardedPopup : public UIPopupBase {
public:
    /// Parks the panel out of sight.
    virtual void Init() {}
    /// Slides the offer in (and counts the showing).
    virtual void OnShow();
    /// Slides the offer out.
    virtual void OnHide();
};

}  // namespace Orlek::Tessaly
