// Everything authored that the game reads at start: settings, levels, list, looks, rewards.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/CharacterSO.h"
#include "data/DailyRewardMasterSO.h"
#include "data/GameSettingSO.h"
#include "data/LevelMaster1SO.h"

namespace Orlek::Tessaly {

/// Character looks by name (the file name in characters/ without ".json").
using CharacterMap = std::map<std::string, std::shared_ptr<const CharacterSO>>;

/// The loaded, validated content; every record is shared read-only.
struct GameContent {
    std::filesystem::path contentDir{};
    std::shared_ptr<const GameSettingSO> settings{};
    /// Every level definition found in levels/, by level id.
    std::map<int32_t, std::shared_ptr<const LevelMaster1SO>> levels{};
    /// The level ids of the level list, in the order shown to the player.
    std::vector<int32_t> levelList{};
    CharacterMap characters{};
    std::shared_ptr<const DailyRewardMasterSO> dailyReward{};
};

}  // namespace Orlek::Tessaly
