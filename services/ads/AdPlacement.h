// The argument objects of the advert service's handler lists.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Orlek::Ads {

/// The shared empty argument of advert notices.
class AdEventArgs {
public:
    virtual ~AdEventArgs() = default;
    /// The one empty argument.
    static const AdEventArgs& Empty();
};

/// A reward the mediation service granted, with the placement it was shown under.
class AdPlacement : public AdEventArgs {
public:
    /// `placementName` may be absent (no rewarded advert shown yet).
    AdPlacement(std::optional<std::string> placementName, std::string rewardName,
                int32_t rewardAmount);

    const std::string& GetRewardName() const { return rewardName; }
    int32_t GetRewardAmount() const { return rewardAmount; }
    /// The placement name, or empty when absent.
    const std::optional<std::string>& GetPlacementName() const { return placementName; }
    /// "placement : reward : amount" (an absent name contributes nothing).
    std::string ToString() const;

private:
    std::optional<std::string> placementName;
    std::string rewardName;
    int32_t rewardAmount;
};

}  // namespace Orlek::Ads
