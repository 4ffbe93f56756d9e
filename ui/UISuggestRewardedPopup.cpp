// Rewarded-hint offer: keeps the offer's bookkeeping; the sliding comes with the full UI.
#include "ui/UISuggestRewardedPopup.h"

#include "play/SuggestRewardedData.h"

namespace Orlek::Tessaly {

void UISuggestRewardedPopup::OnShow() {
    SuggestRewardedData::InitToShow();
}

void UISuggestRewardedPopup::OnHide() {
    SuggestRewardedData::OnHide();
}

}  // namespace Orlek::Tessaly
