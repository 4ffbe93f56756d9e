// Random ranges, the fixed-step clock, device time, the frame loop and pointer dispatch.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/Runtime.h"
#include "engine/app/FrameLoop.h"
#include "engine/input/PointerHandlers.h"
#include "engine/platform/Device.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace Orlek::Engine {
namespace {

// The seed alone must decide the sequence: seeding again with 42 has to give the same 200 draws in
// the same order.
TEST(Random, SeededRangesRepeatAndStayInBounds) {
    Runtime runtime;
    Random::Seed(42);
    std::vector<int> first;
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        first.push_back(Random::Range(0, 3));
        seen.insert(first.back());
    }
    // The fixed seed makes this check repeatable, so it cannot fail now and then because a value
    // happened not to come up.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2})) << "max is exclusive";
    Random::Seed(42);
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(Random::Range(0, 3), first[static_cast<std::size_t>(i)]);
    }
    // An empty or reversed range gives its lower argument.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    for (int i = 0; i < 100; ++i) {
        const float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        // For floats the upper end may be returned, unlike for integers.
        ASSERT_LE(f, 1.0f);
    }
}

// Steps of 0.02 s: 0.05 gives two and leaves 0.01, which the next 0.01 fills up to one more.
TEST(Clock, FixedStepsFollowTheAccumulatorAndStallsAreCapped) {
    Clock clock;
    clock.BeginFrame(0.05f);
    EXPECT_EQ(clock.TakeFixedSteps(), 2);
    clock.BeginFrame(0.01f);
    EXPECT_EQ(clock.TakeFixedSteps(), 1) << "0.01 left over plus 0.01";
    // 10 s would be 500 steps. The cap holds them back and the backlog is dropped, or the empty
    // frame that follows would have to run many more.
    clock.BeginFrame(10.0f);
    EXPECT_EQ(clock.TakeFixedSteps(), Clock::kMaxFixedStepsPerFrame);
    clock.BeginFrame(0.0f);
    EXPECT_LE(clock.TakeFixedSteps(), 1);
    EXPECT_EQ(clock.frameCount(), 4u);
    // Only the fixed steps are capped; game time takes the stall in full, 0.05 + 0.01 + 10.
    EXPECT_NEAR(clock.time(), 10.06, 1e-6);
}

// Time's static functions read the clock of the live Runtime, here after 50 frames of 0.02 s.
TEST(Clock, FiftyFixedFramesMakeOneSecond) {
    Runtime runtime;
    runtime.StepFrames(50, 0.02f);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-5f);
    EXPECT_EQ(Time::frameCount(), 50u);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

TEST(Device, FixedLocalTimeAdvancesWithGameTime) {
    using namespace std::chrono;
    Runtime runtime;
    const local_seconds morning = local_days{year{2026} / 12 / 24} + hours{7} + minutes{59};
    Device::SetLocalNow(morning);
    // 61 s from 07:59 lead past the full hour, to 08:00:01.
    runtime.StepFrames(61, 1.0f);
    EXPECT_EQ(Device::LocalNow(), morning + seconds{61});
}

TEST(FrameLoop, RunsItsBudgetOrUntilQuit) {
    Runtime runtime;
    FrameLoop loop(runtime);
    EXPECT_EQ(loop.Run({.maxFrames = 5, .fixedFrameTime = 0.1f, .targetFrameRate = 0.0f}), 5);
    EXPECT_NEAR(Time::time(), 0.5f, 1e-5f);

    struct Quitter : Component {
        void Update() override {
            // The frame count goes on from the first run's 5, so the second run plays frames 6, 7
            // and 8 and returns 3. The frame that asks to quit is still finished and counted.
            if (Time::frameCount() == 8) {
                Runtime::Current().RequestQuit();
            }
        }
    };
    GameObject::Create("q")->AddComponent<Quitter>();
    // A budget of -1 sets no limit, so only the quit request ends this run.
    EXPECT_EQ(loop.Run({.maxFrames = -1, .fixedFrameTime = 0.1f, .targetFrameRate = 0.0f}), 3);
    EXPECT_TRUE(runtime.quitRequested());
}

TEST(FrameLoop, ASuspendedGameRunsFramesWithoutTimePassing) {
    Runtime runtime;
    FrameLoop loop(runtime);
    bool suspended = true;
    // Captures the flag by reference, so changing it between the runs is enough to resume.
    loop.SetSuspended([&suspended] { return suspended; });
    EXPECT_EQ(loop.Run({.maxFrames = 3, .fixedFrameTime = 0.1f, .targetFrameRate = 0.0f}), 3);
    EXPECT_EQ(Time::time(), 0.0f);
    suspended = false;
    loop.Run({.maxFrames = 2, .fixedFrameTime = 0.1f, .targetFrameRate = 0.0f});
    // Only the two frames after the pause count; the suspended ones are not made up for.
    EXPECT_NEAR(Time::time(), 0.2f, 1e-5f);
}

// The log must be set before an event arrives, as both handlers use it unchecked.
struct Clickable : Component, IPointerDownHandler, IPointerClickHandler {
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(const PointerEventData&) override { log->push_back(name() + " down"); }
    void OnPointerClick(const PointerEventData&) override { log->push_back(name() + " click"); }
};

TEST(PointerDispatch, DeliversToTheNearestObjectWithAnActiveHandler) {
    Runtime runtime;
    std::vector<std::string> log;
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    parent->AddComponent<Clickable>()->log = &log;
    auto* own = child->AddComponent<Clickable>();
    own->log = &log;

    // The return value is the object whose handler took the event, or null if none did.
    EXPECT_EQ(PointerDispatch::Click(child, {}), child);
    own->SetEnabled(false);
    EXPECT_EQ(PointerDispatch::Down(child, {}), parent) << "bubbles past a disabled handler";
    // The child goes inactive with its parent, so no active handler is left on the way up.
    parent->SetActive(false);
    EXPECT_EQ(PointerDispatch::Click(child, {}), nullptr);
    EXPECT_EQ(PointerDispatch::Up(child, {}), nullptr);
    EXPECT_THAT(log, ::testing::ElementsAre("child click", "parent down"));
}

}  // namespace
}  // namespace Orlek::Engine
