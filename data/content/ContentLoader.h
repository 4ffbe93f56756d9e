// Loads and validates the content folder; the game refuses to start on a ContentError.
#pragma once

#include <filesystem>
#include <memory>

#include "data/DailyRewardMasterSO.h"
#include "data/GameSettingSO.h"
#include "data/LevelMaster1SO.h"
#include "data/content/ContentError.h"
#include "data/content/GameContent.h"

namespace Orlek::Tessaly {

/// Reads settings.json, characters/*.json, levels/*.json, level_list.json and
/// daily_reward.json under `contentDir`; throws ContentError naming the file and the field.
GameContent LoadContent(const std::filesystem::path& contentDir);

/// Reads one settings file.
std::shared_ptr<const GameSettingSO> LoadSettingsFile(const std::filesystem::path& file);
/// Reads one character look.
std::shared_ptr<const CharacterSO> LoadCharacterFile(const std::filesystem::path& file);
/// Reads one level; `characters` resolves characterSO names (nullptr: leave looks empty).
std::shared_ptr<const LevelMaster1SO> LoadLevelFile(const std::filesystem::path& file,
                                                    const CharacterMap* characters);
/// The same readers on text already in memory, `name` standing for the file in messages.
std::shared_ptr<const GameSettingSO> ParseSettingsText(const std::string& text,
                                                       const std::string& name);
std::shared_ptr<const LevelMaster1SO> ParseLevelText(const std::string& text,
                                                     const std::string& name,
                                                     const CharacterMap* characters);
/// Reads the daily reward table (at least seven days).
std::shared_ptr<const DailyRewardMasterSO> LoadDailyRewardFile(const std::filesystem::path& file);

}  // namespace Orlek::Tessaly
