// The shipped game as a scene-level test starts it: the shipped content over a data folder of
// the test's own, the game scene on a level, and the scene's objects found by name.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/event/EventManager.h"
#include "data/GameSettingSO.h"
#include "data/store/GameData.h"
#include "data/store/LevelDataMainSO.h"
#include "engine/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "scenes/GameSceneBuilder.h"

namespace Orlek::Tessaly::Testing {

enum class Tutorial { AsStored, Seen };

/// The game data of the shipped content over `dataDir`, loaded as at start-up (events reset,
/// the content folder set as the engine's). With `Tutorial::Seen` the first-level tutorial is
/// stored as started before the progress loads, for tests about something else on level 1.
inline std::unique_ptr<GameData> LoadShippedGame(const std::filesystem::path& dataDir,
                                                 Tutorial tutorial = Tutorial::AsStored) {
    Core::Event::EventManager::ResetForTests();
    const std::string content = std::string(TESSALY_SOURCE_DIR) + "/content";
    Engine::Application::SetContentDir(content);
    auto data = CreateGameData(content, dataDir);
    if (tutorial == Tutorial::Seen) {
        data->store->WriteInt("ShowTutorial", 1);
    }
    LoadProgress(*data);
    return data;
}

/// Makes `levelId` the current level and loads the game scene on it (no frame run yet).
inline void LoadGameScene(Engine::Runtime& runtime, GameData& data, int levelId) {
    data.levelDataMain->SetCurrentLevelData(levelId);
    RegisterGameScene(runtime.scenes(), data);
    runtime.scenes().LoadScene(data.content.settings->GameSceneName());
}

/// The first object of `scene` named `name`, or null.
inline Engine::GameObject* NamedObject(const Engine::Scene& scene, const std::string& name) {
    for (Engine::GameObject* o : scene.allGameObjects()) {
        if (o->name() == name) {
            return o;
        }
    }
    return nullptr;
}

}  // namespace Orlek::Tessaly::Testing
