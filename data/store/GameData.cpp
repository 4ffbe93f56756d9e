// Content before store, so bad content never opens (or creates) the player's database.
#include "data/store/GameData.h"

#include <utility>

#include "data/content/ContentLoader.h"

namespace Orlek::Tessaly {

std::unique_ptr<GameData> CreateGameData(const std::filesystem::path& contentDir,
                                         const std::filesystem::path& dataDir) {
    auto data = std::make_unique<GameData>();
    data->content = LoadContent(contentDir);
    data->store = Engine::PreferenceStore::OpenOrInMemory(dataDir, data->storeProblem);
    data->userData = std::make_shared<UserDataSO>(data->content.settings, *data->store);
    data->levelDataMain =
        std::make_shared<LevelDataMainSO>(MakeLevelDataMain(data->content, *data->store));
    return data;
}

void LoadProgress(GameData& data) {
    const GameSettingSO& settings = *data.content.settings;
    data.userData->LoadData(settings);
    data.levelDataMain->LoadData(settings);
    data.levelDataMain->SetCurrentLevelData(data.userData->GetCurrentLevelId());
}

}  // namespace Orlek::Tessaly
