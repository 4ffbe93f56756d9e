// Registration of the legacy variant: its records, the level scene files and its start scene.
#include "scenes/LegacyScenes.h"

#include <algorithm>
#include <filesystem>

#include "data/GameSettingSO.h"
#include "data/content/LevelSceneReader.h"
#include "data/store/GameData.h"
#include "data/store/LevelDataSO.h"
#include "engine/platform/Application.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneDocument.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "legacy/StartSceneOld.h"
#include "scenes/KeyboardPlayBuilder.h"
#include "scenes/SceneAudioBuilder.h"
#include "scenes/StartSceneBuilder.h"

namespace Orlek::Tessaly {

namespace fs = std::filesystem;

namespace {

// Keeps one process-wide set of level records, fills it from levels.json, and registers a scene
// for each level file plus a start scene. RegisterLegacyScenes has to run first, since lookups and
// LoadLegacyRecords work on the list it fills. Level files are parsed during registration, but
// their scenes are built only when the registered builders are called. Those of the start scene
// refer to the record set and to the caller's GameData, so that GameData must outlive the
// registration.
LegacyData& Holder() {
    static LegacyData data;
    return data;
}

void BuildLegacyStartScene(Engine::Scene& scene, GameData& data, const LegacyData& legacy) {
    const StartSceneLook look = BuildStartSceneLook(scene);
    auto* start = scene.CreateGameObject("StartScene")->AddComponent<StartSceneOld>();
    start->loadingBar = look.loadingBar;
    start->levelDatas = legacy.levelDatas;
    start->userData = data.userData;
    start->gameSetting = data.content.settings;
    start->versionText = look.versionText;
    start->gameTitle = look.gameTitle;
    BuildSceneSfx(scene, data.userData);
    start->pendingQuestion = QuitQuestion(*BuildKeyboardPlay(scene, nullptr, nullptr));
}

// Level scene files in name order: Level_01.json, Level_02.json, ...
std::vector<fs::path> LevelSceneFiles(const fs::path& dir) {
    std::vector<fs::path> files;
    std::error_code ec;
    // With `ec`, a folder that cannot be opened gives an empty loop here instead of an exception.
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const fs::path& p = entry.path();
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test; levels.json fails it.
        if (p.extension() == ".json" && p.stem().string().rfind("Level_", 0) == 0) {
            files.push_back(p);
        }
    }
    // Directory iteration has no fixed order. Sorting is by text, so numbers need equal width:
    // Level_02 comes before Level_10, but Level_2 would come after it.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

std::shared_ptr<LevelDataSO> LegacyData::Find(int levelId) const {
    for (const auto& level : levelDatas) {
        if (level->LevelId() == levelId) {
            return level;
        }
    }
    return nullptr;
}

const LegacyData& CurrentLegacyData() {
    return Holder();
}

void LoadLegacyRecords(const GameData& data) {
    for (const auto& level : Holder().levelDatas) {
        level->LoadData(*data.content.settings);
    }
}

void RegisterLegacyScenes(Engine::SceneManager& scenes, GameData& data) {
    const fs::path dir = fs::path(Engine::Application::contentDir()) / "scenes";
    LegacyData& legacy = Holder();
    // Clearing before the file check means a repeated call neither doubles the records nor keeps
    // old ones when levels.json is absent.
    legacy.levelDatas.clear();
    if (!fs::exists(dir / "levels.json")) {
        return;  // content without the legacy variant: the current game alone
    }
    for (LevelMaster1Fields& record : LoadLegacyLevelRecords(dir / "levels.json")) {
        legacy.levelDatas.push_back(std::make_shared<LevelDataSO>(
            std::make_shared<const LevelMasterSO>(std::move(record)), *data.store));
    }
    // Characters draw on their own layer, and those who broke a rule above the fail dimming.
    Engine::SortingLayers::Define({"Default", "Character", "WorldSpaceUI"});
    RegisterLegacyComponentTypes(data, legacy);
    RegisterLegacyTemplates(data);
    for (const fs::path& file : LevelSceneFiles(dir)) {
        // The file places the HUD and popups; keyboard play goes over them.
        auto document =
            std::make_shared<const Engine::SceneDocument>(Engine::SceneDocument::Load(file));
        // The builder shares ownership of the parsed document, so the scene can be built
        // repeatedly without reading the file again.
        scenes.Register(file.stem().string(), [document](Engine::Scene& scene) {
            document->Build(scene);
            BuildKeyboardPlayForScene(scene);
        });
    }
    scenes.Register(kLegacyStartScene, [&data, &legacy](Engine::Scene& scene) {
        BuildLegacyStartScene(scene, data, legacy);
    });
}

}  // namespace Orlek::Tessaly
