// Advert notice arguments.
#include "services/ads/AdPlacement.h"

#include <utility>

namespace Orlek::Ads {

// Provides the shared empty argument and the reward argument of advert notices.
const AdEventArgs& AdEventArgs::Empty() {
    static const AdEventArgs empty;
    return empty;
}

AdPlacement::AdPlacement(std::optional<std::string> placement, std::string reward, int32_t amount)
    : placementName(std::move(placement)), rewardName(std::move(reward)), rewardAmount(amount) {}

// "RewardedForKeys", "coin" and 5 give "RewardedForKeys : coin : 5"; without a placement the text
// starts with " : ".
std::string AdPlacement::ToString() const {
    return placementName.value_or("") + " : " + rewardName + " : " + std::to_string(rewardAmount);
}

}  // namespace Orlek::Ads
