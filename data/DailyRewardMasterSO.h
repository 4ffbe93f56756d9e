// The authored seven-day reward table; entry i is the reward of day i + 1.
#pragma once

#include <utility>
#include <vector>

#include "data/RewardEntity.h"

namespace Orlek::Tessaly {

/// The daily reward table; at least seven entries are needed to play it.
class DailyRewardMasterSO {
public:
    DailyRewardMasterSO() = default;
    explicit DailyRewardMasterSO(std::vector<RewardEntity> rewards)
        : rewards_(std::move(rewards)) {}

    /// The rows, day 1 first.
    const std::vector<RewardEntity>& GetRewardMasters() const { return rewards_; }

private:
    std::vector<RewardEntity> rewards_{};
};

}  // namespace Orlek::Tessaly
