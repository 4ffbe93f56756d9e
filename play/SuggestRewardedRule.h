// When the level controller offers a rewarded hint: the thresholds of the offer as plain values.
#pragma once

#include "data/Enums.h"

namespace Orlek::Tessaly {

/// Everything the rewarded-hint decision looks at, taken from the settings and the level.
struct SuggestRewardedInputs {
    GameMode mode = GameMode::Normal;
    bool rewardedAdsAvailable = false;  ///< network reachable and a rewarded advert ready
    bool clicked = false;               ///< the player took an offer in this level
    int showed = 0;                     ///< offers shown in this level (S)
    int numForEachLevel = 1;            ///< N
    float ratioForNextShow = 2.0f;      ///< R
    float forMoveTimes = 2.0f;          ///< M
    int forNumOfFailPopup = 3;          ///< F
    float afterTime = 60.0f;            ///< T, seconds
    int optimalMoveNum = 0;
    int moveNum = 0;
    int failPopupShowed = 0;
    float timeFromLastSuggestRewarded = 0.0f;
};

/// Threshold factor of the current showing: 1 before the first offer, else R times the offers
/// already shown.
float SuggestRewardedRatioCurrentShow(float ratioForNextShow, int showed);

/// True when the offer is due. Products are single precision, compared with the counts as
/// floats, so a threshold like 1.5 x 2 x 7 lands on exactly 21 moves.
bool CanShowSuggestRewardedHint(const SuggestRewardedInputs& in);

}  // namespace Orlek::Tessaly
