// Content before store, so bad content never opens (or creates) the player's database.
#include "data/store/GameData.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/content/ContentLoader.h"

namespace Orlek::Tessaly {

// Fails on the first listed id that has no definition, so no partial list is returned.
// CreateGameData calls this after the store is open, so such an id stops start-up later than a
// ContentError would.
LevelDataMainSO MakeLevelDataMain(const GameContent& content, Engine::PreferenceStore& store) {
    std::vector<std::shared_ptr<LevelData1SO>> list;
    list.reserve(content.levelList.size());
    for (const int32_t id : content.levelList) {
        const auto level = content.levels.find(id);
        if (level == content.levels.end()) {
            throw std::invalid_argument("the level list names level " + std::to_string(id) +
                                        ", but the content has no level with that id");
        }
        // The entry keeps a reference to the store, not a share in it, so the store must outlive
        // the list.
        list.push_back(std::make_shared<LevelData1SO>(level->second, store));
    }
    return LevelDataMainSO(std::move(list));
}

std::unique_ptr<GameData> CreateGameData(const std::filesystem::path& contentDir,
                                         const std::filesystem::path& dataDir) {
    auto data = std::make_unique<GameData>();
    data->content = LoadContent(contentDir);
    data->store = Engine::PreferenceStore::OpenOrInMemory(dataDir, data->storeProblem);
    if (!data->store->MovedAside().empty()) {
        std::fprintf(stderr, "tessaly: %s\n", data->store->MovedAside().c_str());
    }
    data->userData = std::make_shared<UserDataSO>(data->content.settings, *data->store);
    data->levelDataMain =
        std::make_shared<LevelDataMainSO>(MakeLevelDataMain(data->content, *data->store));
    return data;
}

// The order matters: the last call needs the player's level id from the first load and the lock
// states from the second. Level records start out Locked, so selecting before they load would
// normally fall back to index 0.
void LoadProgress(GameData& data) {
    const GameSettingSO& settings = *data.content.settings;
    data.userData->LoadData(settings);
    data.levelDataMain->LoadData(settings);
    data.levelDataMain->SelectStoredLevel(data.userData->GetCurrentLevelId(), settings);
}

}  // namespace Orlek::Tessaly
