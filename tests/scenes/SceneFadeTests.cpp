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
#include "tests/support/ShippedGame.h"
#include "tests/support/TestDataDir.h"

namespace Orlek::Tessaly {
namespace {

TEST(SceneFade, TheGameSceneComesUpFromBlackWithoutHoldingTapsBack) {
    auto data = Testing::LoadShippedGame(Testing::EmptyTestDataDir("scene-fade-test", false),
                                         Testing::Tutorial::Seen);
    auto runtime = std::make_unique<Engine::Runtime>();
    Testing::LoadGameScene(*runtime, *data, 1);
    runtime->StepFrames(2, 1.0f / 60.0f);
    auto named = [&runtime](const std::string& name) {
        return Testing::NamedObject(runtime->scenes().activeScene(), name);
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
