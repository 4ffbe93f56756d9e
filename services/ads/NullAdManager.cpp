// The advert service that never fills.
#include "services/ads/NullAdManager.h"

namespace Orlek::Ads {

void NullAdManager::Init(bool /*isProductionMode*/) {
    initialized = true;
}

}  // namespace Orlek::Ads
