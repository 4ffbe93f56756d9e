// Delayed and next-frame actions run once on time, and never once their owner is gone.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "core/TaskUtils.h"
#include "engine/Runtime.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/GameObject.h"

namespace {

using Orlek::Core::TaskUtils;
using Orlek::Engine::Component;
using Orlek::Engine::GameObject;
using Orlek::Engine::Runtime;

// Steps an engine runtime by hand and counts how often the actions handed to TaskUtils run. The
// fixture supplies a runtime, an owner component and a counting action; a test schedules the
// action, steps some frames and reads the counter. No real time passes, since the only clock is
// the frame length given to each step.
class Owner : public Component {};

class TaskUtilsTest : public ::testing::Test {
protected:
    Runtime runtime;
    GameObject* object = GameObject::Create("popup");
    Owner* owner = object->AddComponent<Owner>();
    int runs = 0;
    std::function<void()> count = [this] { ++runs; };
};

TEST_F(TaskUtilsTest, ScheduleRunsOnceAfterTheDelay) {
    EXPECT_TRUE(TaskUtils::Schedule(owner, count, 1.0f).valid());
    // Nine steps make 0.9 s, short of the 1.0 s delay, and two more make 1.1 s. Stopping on either
    // side of 1.0 keeps the rounding of summed 0.1f steps from deciding the result.
    runtime.StepFrames(9, 0.1f);
    EXPECT_EQ(runs, 0);
    runtime.StepFrames(2, 0.1f);
    EXPECT_EQ(runs, 1);
    runtime.StepFrames(20, 0.1f);
    EXPECT_EQ(runs, 1);
}

TEST_F(TaskUtilsTest, ScheduleInNextFrameRunsInTheNextFrameOnly) {
    TaskUtils::ScheduleInNextFrame(owner, count);
    EXPECT_EQ(runs, 0);
    runtime.Step(0.02f);
    EXPECT_EQ(runs, 1);
    runtime.StepFrames(3, 0.02f);
    EXPECT_EQ(runs, 1);
}

TEST_F(TaskUtilsTest, ActionNeverRunsWhenTheOwnerGoesFirst) {
    struct Case {
        const char* name;
        std::function<void(Owner*, Orlek::Engine::RoutineHandle)> cancel;
    };
    const Case cases[] = {
        {"owner destroyed", [](Owner* o, auto) { Orlek::Engine::Destroy(o); }},
        {"object destroyed", [](Owner* o, auto) { Orlek::Engine::Destroy(o->gameObject()); }},
        {"owner disabled and enabled again",
         [](Owner* o, auto) {
             // Enabling the owner again must not revive the action that disabling it cancelled.
             o->SetEnabled(false);
             o->SetEnabled(true);
         }},
        {"object deactivated", [](Owner* o, auto) { o->gameObject()->SetActive(false); }},
        {"routine stopped", [](Owner* o, auto handle) { o->StopRoutine(handle); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime fresh;
        Owner* o = GameObject::Create("popup")->AddComponent<Owner>();
        int ran = 0;
        const auto handle = TaskUtils::Schedule(
            o, [&ran] { ++ran; }, 1.0f);
        // The cancel comes at 0.5 s, while the action is still waiting; the 20 frames after it run
        // to 2.5 s, well past the delay.
        fresh.StepFrames(5, 0.1f);
        c.cancel(o, handle);
        fresh.StepFrames(20, 0.1f);
        EXPECT_EQ(ran, 0);
    }
}

TEST_F(TaskUtilsTest, NothingStartsWithoutARunnableOwner) {
    EXPECT_FALSE(TaskUtils::Schedule(nullptr, count, 1.0f).valid());
    EXPECT_FALSE(TaskUtils::Schedule(owner, nullptr, 1.0f).valid());
    owner->SetEnabled(false);
    EXPECT_FALSE(TaskUtils::Schedule(owner, count, 0.1f).valid());
    EXPECT_FALSE(TaskUtils::ScheduleInNextFrame(owner, count).valid());
    owner->SetEnabled(true);
    // Steps 0.5 s with the owner enabled again, to show that the refused calls were not kept for
    // later.
    runtime.StepFrames(5, 0.1f);
    EXPECT_EQ(runs, 0);
}

TEST_F(TaskUtilsTest, NonsenseDelaysRunAtTheNextChance) {
    TaskUtils::Schedule(owner, count, -1.0f);
    // NaN compares false with every number, so a plain "elapsed >= delay" wait would never end.
    TaskUtils::Schedule(owner, count, std::numeric_limits<float>::quiet_NaN());
    runtime.StepFrames(2, 0.1f);
    EXPECT_EQ(runs, 2);
}

}  // namespace
