// Scenes and templates: switching at the end of the frame, background loads, Instantiate.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "Recorder.h"
#include "engine/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/scene/FindObject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"

namespace Orlek::Engine {
namespace {

using Testing::CallLog;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Testing::Only;
using Testing::Recorder;

// Captures log lines for the test's lifetime.
class LogCapture {
public:
    // The lambda holds this object's address, so a capture must stay where it was built for as
    // long as the sink is set.
    LogCapture() {
        // Each text is copied into a string, because a string_view does not own its characters and
        // the lines are read after the logging call has returned.
        Log::SetSink([this](LogLevel, std::string_view text) { lines.emplace_back(text); });
    }
    // Runs before lines is destroyed, so the sink never points at a dead vector.
    ~LogCapture() { Log::SetSink(nullptr); }
    std::vector<std::string> lines;
};

// Two scenes are registered by name, each a root with one child and a Recorder on both. The log is
// declared before the runtime, so it is built first and destroyed last: the Recorders write to it
// for as long as the runtime's objects live.
class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        // A fixed step of 100 s is longer than the time any of these tests plays, so no fixed step
        // falls due between the frames.
        runtime.clock().SetFixedDeltaTime(100.0f);
        SceneManager& scenes = runtime.scenes();
        for (const char* name : {"Start", "Game"}) {
            // The builder captures name as a pointer to a string literal, which outlives the loop.
            // It runs again at every load, so each load gets new objects.
            scenes.Register(name, [this, name](Scene& scene) {
                GameObject* root = scene.CreateGameObject(std::string(name) + "Root");
                root->AddComponent<Recorder>(log, std::string(name) + "1");
                GameObject::Create("child", root->transform())
                    ->AddComponent<Recorder>(log, std::string(name) + "2");
            });
        }
    }
    CallLog log;
    Runtime runtime;
};

TEST_F(SceneTest, LoadSwitchesAtTheEndOfTheFrameDisablingThenDestroyingTheOldScene) {
    ASSERT_TRUE(runtime.scenes().LoadScene("Start"));
    // LoadScene only notes the wish: the unnamed first scene stays active until the frame ends.
    EXPECT_EQ(runtime.scenes().activeScene().name(), "");
    runtime.Step(0.01f);
    EXPECT_EQ(runtime.scenes().activeScene().name(), "Start");
    // The new objects wake and are enabled in the frame of the switch, but Start and Update wait
    // for the next one.
    EXPECT_THAT(log,
                ElementsAre("Start1.Awake", "Start1.OnEnable", "Start2.Awake", "Start2.OnEnable"));
    // The Ref turns false once its object is destroyed, which is how the old scene's end is seen
    // below.
    Ref<Recorder> old(FindObjectOfType<Recorder>());
    ASSERT_TRUE(old);
    log.clear();

    runtime.scenes().LoadScene("Game");
    runtime.Step(0.01f);
    EXPECT_FALSE(old);
    // The whole old scene is disabled before any of it is destroyed, and both are over before the
    // new scene wakes.
    EXPECT_THAT(Only(log, {"OnDisable", "OnDestroy", "Awake"}),
                ElementsAre("Start1.OnDisable", "Start2.OnDisable", "Start1.OnDestroy",
                            "Start2.OnDestroy", "Game1.Awake", "Game2.Awake"));
    EXPECT_EQ(Only(log, {"Update"}).size(), 2u) << "the old scene still updated that frame";
    log.clear();
    runtime.Step(0.01f);
    EXPECT_THAT(Only(log, {"Start"}), ElementsAre("Game1.Start", "Game2.Start"));
    EXPECT_EQ(runtime.scenes().activeScene().objectCount(), 2u);
}

TEST_F(SceneTest, ReloadingTheSameSceneMakesFreshObjects) {
    runtime.scenes().LoadScene("Game");
    runtime.Step(0.01f);
    Ref<Recorder> first(FindObjectOfType<Recorder>());
    runtime.scenes().LoadScene("Game");
    runtime.Step(0.01f);
    EXPECT_FALSE(first);
    EXPECT_NE(FindObjectOfType<Recorder>(), nullptr);
}

TEST_F(SceneTest, UnknownScenesAreRefusedWithTheirName) {
    LogCapture capture;
    EXPECT_FALSE(runtime.scenes().LoadScene("Level_99"));
    EXPECT_EQ(runtime.scenes().LoadSceneAsync("Level_99"), nullptr);
    runtime.Step(0.01f);
    EXPECT_EQ(runtime.scenes().activeScene().name(), "");
    // One line for each refused call, the plain and the background load.
    ASSERT_EQ(capture.lines.size(), 2u);
    EXPECT_THAT(capture.lines[0], HasSubstr("'Level_99'"));
}

TEST_F(SceneTest, BackgroundLoadReportsProgressAndWaitsForActivation) {
    runtime.scenes().SetAsyncLoadFrames(3);
    auto operation = runtime.scenes().LoadSceneAsync("Game");
    ASSERT_NE(operation, nullptr);
    operation->allowSceneActivation = false;
    int completed = 0;
    operation->OnCompleted([&] { ++completed; });
    std::vector<float> progress;
    // Three frames of loading add 0.3 each, then two more are held at 0.9 because activation is
    // not allowed.
    for (int frame = 0; frame < 5; ++frame) {
        runtime.Step(0.5f);
        progress.push_back(operation->progress());
    }
    EXPECT_THAT(progress, ElementsAre(::testing::FloatEq(0.3f), ::testing::FloatEq(0.6f),
                                      ::testing::FloatEq(0.9f), ::testing::FloatEq(0.9f),
                                      ::testing::FloatEq(0.9f)));
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(runtime.scenes().activeScene().name(), "");

    operation->allowSceneActivation = true;
    // The load was ready, so one frame is enough to switch, finish and call back once.
    runtime.Step(0.5f);
    EXPECT_TRUE(operation->isDone());
    EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(runtime.scenes().activeScene().name(), "Game");
}

TEST_F(SceneTest, InstantiatePlacesTheTemplateUnderItsParent) {
    Templates::Register("Bubble", [this](GameObject& root) {
        GameObject::Create("label", root.transform())->transform()->SetLocalPosition({0, 1, 0});
        root.AddComponent<Recorder>(log, "bubble");
    });
    GameObject* holder = GameObject::Create("holder");
    holder->transform()->SetLocalPosition({100, 0, 0});
    // The position is in world space: x stays 5 although the holder stands at 100, and the label,
    // 1 above its root, lands at y 6.
    GameObject* bubble = Instantiate("Bubble", {5, 5, 0}, 0.0f, holder->transform());
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->name(), "Bubble");
    EXPECT_EQ(bubble->transform()->parent(), holder->transform());
    EXPECT_FLOAT_EQ(bubble->transform()->position().x, 5.0f);
    EXPECT_FLOAT_EQ(bubble->FindChild("label")->transform()->position().y, 6.0f);
    EXPECT_THAT(log, ElementsAre("bubble.Awake", "bubble.OnEnable"));

    const Template* resource = Resources::Load("Bubble");
    ASSERT_NE(resource, nullptr);
    EXPECT_NE(Instantiate(*resource, holder->transform()), bubble);

    LogCapture capture;
    EXPECT_EQ(Resources::Load("GameManager"), nullptr);
    EXPECT_EQ(Instantiate("GameManager"), nullptr);
    EXPECT_THAT(capture.lines.at(0), HasSubstr("'GameManager'"));
}

}  // namespace
}  // namespace Orlek::Engine
