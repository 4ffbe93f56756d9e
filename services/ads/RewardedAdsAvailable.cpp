// A rewarded advert is offered only when one can really be shown now.
#include "services/ads/RewardedAdsAvailable.h"

#include "engine/platform/Device.h"
#include "services/ads/AdManagerFactory.h"

namespace Orlek::Tessaly::Utils {

bool RewardedAdsAvailable() {
    return Engine::Device::NetworkReachable() &&
           Ads::AdManagerFactory::GetAdManager()->IsRewardedVideoAvailable();
}

}  // namespace Orlek::Tessaly::Utils
