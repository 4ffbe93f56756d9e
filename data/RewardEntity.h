// One row of the daily reward table.
#pragma once

#include <cstdint>

#include "data/Enums.h"

namespace Orlek::Tessaly {

/// A day's gift: its kind and the number of keys.
struct RewardEntity {
    RewardType type = RewardType::Key;
    int32_t rewardNum = 0;

    /// Kind of the reward.
    RewardType Type() const { return type; }
    /// Number of keys.
    int32_t RewardNum() const { return rewardNum; }
};

}  // namespace Orlek::Tessaly
