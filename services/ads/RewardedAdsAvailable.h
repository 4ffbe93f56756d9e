// Whether a rewarded advert can be shown right now.
#pragma once

namespace Orlek::Tessaly::Utils {

/// True when the network is reachable and the advert service has a rewarded advert ready.
bool RewardedAdsAvailable();

}  // namespace Orlek::Tessaly::Utils
