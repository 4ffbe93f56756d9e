// The fade every scene opens with: over everything at first, gone after its length, and never
// in the way of a tap.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/event/EventManager.h"
#include "data/GameSettingSO.h"
#include "data/store/GameData.h"
#include "data/store/LevelDataMainSO.h"
#include "engine/Runtime.h"
#include "engine/input/HitTest.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/GameSceneBuilder.h"

namespace Orlek::Tessaly {
namespace {

TEST(SceneFade, TheGameSceneComesUpFromBlackWithoutHoldingTapsBack) {
    Core::Event::EventManager::ResetForTests();
    const auto dataDir = std::filesystem::path(TESSALY_BINARY_DIR) / "scene-fade-test";
    std::filesystem::remove_all(dataDir);
    const std::string content = std::string(TESSALY_SOURCE_DIR) + "/content";
    Engine::Application::SetContentDir(content);
    auto data = CreateGameData(content, dataDir);
    data->store->WriteInt("ShowTutorial", 1);
    LoadProgress(*data);
    auto runtime = std::make_unique<Engine::Runtime>();
    data->levelDataMain->SetCurrentLevelData(1);
    RegisterGameScene(runtime->scenes(), *data);
    runtime->scenes().LoadScene(data->content.settings->GameSceneName());
    runtime->StepFrames(2, 1.0f / 60.0f);
    auto named = [&runtime](const std::string& name) -> Engine::GameObject* {
        for (Engine::GameObject* o : runtime->scenes().activeScene().allGameObjects()) {
            if (o->name() == name) {
                return o;
            }
        }
        return nullptr;
    };
    Engine::GameObject* fade = named("SceneFade");
    ASSERT_NE(fade, nullptr);
    EXPECT_TRUE(fade->activeSelf());
    EXPECT_GT(named("Cover")->GetComponent<Engine::Image>()->color.a, 0.8f);
    // A tap on Go reaches Go while the fade covers it.
    const Engine::Rect go = named("GoButton")->GetComponent<Engine::RectTransform>()->worldRect();
    EXPECT_EQ(Engine::HitTest(go.center()), named("GoButton"));
    runtime->StepFrames(18, 1.0f / 60.0f);  // 0.33 s in all
    EXPECT_FALSE(fade->activeSelf());
    runtime.reset();
    Core::Event::EventManager::ResetForTests();
}

}  // namespace
}  // namespace Orlek::Tessaly
