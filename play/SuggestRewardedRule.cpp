// The rewarded-hint thresholds, checked in the order the controller gives them.
#include "play/SuggestRewardedRule.h"

namespace Orlek::Tessaly {

float SuggestRewardedRatioCurrentShow(float ratioForNextShow, int showed) {
    if (showed <= 0) {
        return 1.0f;
    }
    return ratioForNextShow * static_cast<float>(showed);
}

bool CanShowSuggestRewardedHint(const SuggestRewardedInputs& in) {
    const float ratio = SuggestRewardedRatioCurrentShow(in.ratioForNextShow, in.showed);
    if (in.mode == GameMode::Demo || !in.rewardedAdsAvailable || in.clicked) {
        return false;
    }
    if (in.showed >= in.numForEachLevel) {
        return false;
    }
    // Each product is rounded to float at every step, as the thresholds were tuned that way.
    if (in.forMoveTimes > 0.0f) {
        const float moveThreshold = ratio * in.forMoveTimes * static_cast<float>(in.optimalMoveNum);
        if (moveThreshold <= static_cast<float>(in.moveNum)) {
            return true;
        }
    }
    if (in.forNumOfFailPopup > 0) {
        const float failThreshold = ratio * static_cast<float>(in.forNumOfFailPopup);
        if (failThreshold <= static_cast<float>(in.failPopupShowed)) {
            return true;
        }
    }
    if (in.afterTime > 0.0f && in.timeFromLastSuggestRewarded >= in.afterTime) {
        return true;
    }
    return false;
}

}  // namespace Orlek::Tessaly
