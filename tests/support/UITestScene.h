// A headless scene for interface tests: the game manager with a small player record, a sound
// player that counts what it plays, and whatever interface the test builds.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/event/EventManager.h"
#include "data/GameSettingSO.h"
#include "data/LevelMaster1SO.h"
#include "data/store/LevelData1SO.h"
#include "data/store/LevelDataMainSO.h"
#include "data/store/UserDataSO.h"
#include "engine/Runtime.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameManager.h"
#include "flow/SfxController.h"
#include "ui/KeyNoticeCarryOver.h"

namespace Orlek::Tessaly::UITest {

/// Counts the popup sounds.
struct CountingSfx : SfxController {
    int opened = 0;
    int closed = 0;
    int clicks = 0;
    void TriggerOpenPopupSfx() override { ++opened; }
    void TriggerClosePopupSfx() override { ++closed; }
    void TriggerBtnClickSfx() override { ++clicks; }
};

/// Frame length: a power of two, so that times add up exactly.
inline constexpr float kDt = 0.0625f;

/// The fixture: Build(builder) makes the scene and wakes it; Step/Wait run frames.
class UIFixture : public ::testing::Test {
protected:
    std::unique_ptr<Engine::PreferenceStore> store = Engine::PreferenceStore::OpenInMemory();
    std::shared_ptr<GameSettingSO> settings;
    std::shared_ptr<UserDataSO> userData;
    std::shared_ptr<LevelDataMainSO> levels;
    Engine::Runtime runtime;
    Engine::Ref<GameManager> gm;
    Engine::Ref<CountingSfx> sfx;
    /// Seconds of play before an interstitial may show (never, unless a test lowers it).
    int interstitialsFrom = 100000;
    /// The settings' tutorial level (0: no tutorial).
    int tutorialLevel = 0;
    /// The demo's price.
    int demoCost = 3;

    void SetUp() override {
        Core::Event::EventManager::ResetForTests();
        KeyNoticeCarryOver::ResetForTests();
    }
    void TearDown() override {
        Core::Event::EventManager::ResetForTests();
        KeyNoticeCarryOver::ResetForTests();
    }

    /// Keys the player starts with, and the skip price.
    void Build(const std::function<void(Engine::Scene&)>& builder, int keys = 5, int skipCost = 5) {
        GameSettingFields f;
        f.runningMode = RunningMode::Production;
        f.dataVersion = "ui-test";
        f.initialKeyNum = keys;
        f.skipCost = skipCost;
        f.timeStartShowInters = interstitialsFrom;
        f.tutorialLevel = tutorialLevel;
        f.demoCost = demoCost;
        settings = std::make_shared<GameSettingSO>(f);
        userData = std::make_shared<UserDataSO>(settings, *store);
        userData->LoadData(*settings);
        // Two levels, so that going on to the next one has somewhere to go.
        std::vector<std::shared_ptr<LevelData1SO>> list;
        for (int id = 1; id <= 2; ++id) {
            LevelMaster1Fields level;
            level.levelId = id;
            level.levelOrder = id;
            level.nextLevelId = id == 1 ? 2 : 0;
            list.push_back(std::make_shared<LevelData1SO>(
                std::make_shared<const LevelMaster1SO>(level), *store));
        }
        levels = std::make_shared<LevelDataMainSO>(list);
        levels->LoadData(*settings);
        levels->SetCurrentLevelData(1);
        runtime.scenes().Register("UITest", [this, builder](Engine::Scene& scene) {
            auto* managers = scene.CreateGameObject("Managers");
            auto* manager = managers->AddComponent<GameManager>();
            manager->gameSettings = settings;
            manager->userData = userData;
            manager->levelDataMain = levels;
            gm = manager;
            auto* counting = managers->AddComponent<CountingSfx>();
            counting->userData = userData;
            sfx = counting;
            builder(scene);
        });
        runtime.scenes().LoadScene("UITest");
        Step();  // the switch: everything wakes
        Step();  // Start
    }

    void Step(int frames = 1) { runtime.StepFrames(frames, kDt); }
    /// Runs frames for `seconds` of game time.
    void Wait(float seconds) { Step(static_cast<int>(seconds / kDt + 0.5f)); }
};

/// A box of `size` at the centre of its parent (or of the screen).
inline Engine::RectTransform* Box(Engine::Scene& scene, const std::string& name,
                                  Engine::Transform* parent = nullptr,
                                  Engine::Vector2 size = {200.0f, 100.0f}) {
    auto* rt = scene.CreateGameObject(name, parent)->AddComponent<Engine::RectTransform>();
    rt->SetSizeDelta(size);
    return rt;
}

}  // namespace Orlek::Tessaly::UITest
