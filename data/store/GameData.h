// The authored records and the progress store that live for the whole process, created in the
// safe order: content first (a ContentError stops the game before the store is touched).
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "data/content/GameContent.h"
#include "data/store/LevelDataMainSO.h"
#include "data/store/UserDataSO.h"
#include "engine/platform/PreferenceStore.h"

namespace Orlek::Tessaly {

/// Keep it alive longer than every scene: the record owners refer to its store.
struct GameData {
    GameContent content;
    std::unique_ptr<Engine::PreferenceStore> store;
    /// Why the store could not be opened (path and reason); empty when progress is saved.
    std::string storeProblem;
    std::shared_ptr<UserDataSO> userData;
    std::shared_ptr<LevelDataMainSO> levelDataMain;
};

/// Loads the content (throws ContentError), then opens the store in `dataDir`, falling back to
/// an in-memory store with `storeProblem` set. Loads no record.
std::unique_ptr<GameData> CreateGameData(const std::filesystem::path& contentDir,
                                         const std::filesystem::path& dataDir);

/// The level list as the progress store's owners: one LevelData1SO per listed level, in list
/// order. Throws std::invalid_argument when the list names a level the content does not have.
LevelDataMainSO MakeLevelDataMain(const GameContent& content, Engine::PreferenceStore& store);

/// The start-up load: the player record, every level record in list order, then the player's
/// current level as the list's current entry.
void LoadProgress(GameData& data);

}  // namespace Orlek::Tessaly
