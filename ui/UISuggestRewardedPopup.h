// The side panel offering keys for a rewarded advert when the player seems stuck.
#pragma once

#include "ui/UIPopupBase.h"

namespace Orlek::Tessaly {

/// Rewarded-hint offer; it slides in and out instead of popping.
class UISuggestRewardedPopup : public UIPopupBase, public SuggestRewardedScreen {
public:
    /// Parks the panel out of sight.
    void Init() override {}
    /// Slides the offer in (and counts the showing).
    void OnShow() override;
    /// Slides the offer out.
    void OnHide() override;
};

}  // namespace Orlek::Tessaly
