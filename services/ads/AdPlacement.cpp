// Advert notice arguments.
#include "services/ads/AdPlacement.h"

#include <utility>

namespace Orlek::Ads {

const AdEventArgs& AdEventArgs::Empty() {
    static const AdEventArgs empty;
    return empty;
}

AdPlacement::AdPlacement(std::optional<std::string> placementName, std::string rewardName,
                         int32_t rewardAmount)
    : placementName(std::move(placementName)),
      rewardName(std::move(rewardName)),
      rewardAmount(rewardAmount) {}

std::string AdPlacement::ToString() const {
    return placementName.value_or("") + " : " + rewardName + " : " + std::to_string(rewardAmount);
}

}  // namespace Orlek::Ads
