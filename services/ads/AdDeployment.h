// The deployment's advert settings: the mediation key and the three advert units.
#pragma once

#include <string>

namespace Orlek::Ads {

/// Values that belong to the deployment; they are never logged or shown.
struct AdDeployment {
    std::string mediationSdkKey;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string bannerAdUnitId;

    /// All four are set.
    bool IsComplete() const {
        return !mediationSdkKey.empty() && !interstitialAdUnitId.empty() &&
               !rewardedAdUnitId.empty() && !bannerAdUnitId.empty();
    }
};

}  // namespace Orlek::Ads
