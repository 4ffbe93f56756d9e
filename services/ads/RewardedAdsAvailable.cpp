// No advert service is wired yet, so no rewarded advert is ever ready.
#include "services/ads/RewardedAdsAvailable.h"

namespace Orlek::Tessaly::Utils {

bool RewardedAdsAvailable() {
    return false;
}

}  // namespace Orlek::Tessaly::Utils
