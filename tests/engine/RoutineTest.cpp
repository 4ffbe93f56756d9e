// Routines: waiting on game time and frames, nesting, errors, and ending with their owner.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/GameObject.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace Orlek::Engine {
namespace {

using ::testing::ElementsAre;

// Runs coroutines on a bare component and checks in which frame they resume. A routine starts
// inside StartRoutine, runs to its first wait and is resumed by later calls to Runtime::Step.
// Routines write to a shared log, mostly with the frame number, so one comparison covers both
// order and timing.
struct Host : Component {};

class RoutineTest : public ::testing::Test {
protected:
    // Declared before the runtime and so destroyed after it, because routines held by the runtime
    // write here.
    std::vector<std::string> log;
    Runtime runtime;
    Host* host = GameObject::Create("host")->AddComponent<Host>();

    // The text is taken by value so that the coroutine keeps its own copy across the wait; a
    // reference to a temporary would dangle by then.
    Routine WaitThenLog(float seconds, std::string text) {
        co_await WaitForSeconds{seconds};
        log.push_back(text + "@" + std::to_string(Time::frameCount()));
    }
};

TEST_F(RoutineTest, WaitForSecondsResumesInTheFirstFrameAtOrPastTheTime) {
    // With this driver, Step() without an argument advances the clock by 0.1 s, so 1 s is reached
    // in the tenth frame.
    runtime.SetClockDriver(std::make_unique<ManualClockDriver>(0.1f));
    host->StartRoutine(WaitThenLog(1.0f, "done"));
    for (int frame = 0; frame < 9; ++frame) {
        runtime.Step();
    }
    EXPECT_TRUE(log.empty());
    runtime.Step();
    EXPECT_THAT(log, ElementsAre("done@10"));
    EXPECT_EQ(runtime.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, ZeroWaitAndNextFrameResumeInTheNextFrameNotThisOne) {
    // The lambda is kept in a named variable because its captures live in the lambda object and
    // not in the coroutine. Called on a temporary, it would resume with a dangling this.
    auto routine = [this]() -> Routine {
        log.push_back("begin@" + std::to_string(Time::frameCount()));
        co_await NextFrame{};
        log.push_back("next@" + std::to_string(Time::frameCount()));
        co_await WaitForSeconds{0.0f};
        log.push_back("zero@" + std::to_string(Time::frameCount()));
    };
    runtime.Step(0.1f);
    host->StartRoutine(routine());
    runtime.StepFrames(3, 0.1f);
    EXPECT_THAT(log, ElementsAre("begin@1", "next@2", "zero@3"));
}

TEST_F(RoutineTest, WaitUntilChecksOncePerFrame) {
    bool ready = false;
    auto routine = [&]() -> Routine {
        co_await WaitUntil{[&] { return ready; }};
        log.push_back("ready@" + std::to_string(Time::frameCount()));
    };
    host->StartRoutine(routine());
    runtime.StepFrames(2, 0.1f);
    // Set between frames 2 and 3, so the condition is first seen to hold in frame 3.
    ready = true;
    runtime.Step(0.1f);
    EXPECT_THAT(log, ElementsAre("ready@3"));
}

TEST_F(RoutineTest, NestedRoutinesRunInPlaceAndReturnToTheCaller) {
    auto outer = [this]() -> Routine {
        log.push_back("outer begins");
        co_await WaitThenLog(0.2f, "inner");
        log.push_back("outer ends@" + std::to_string(Time::frameCount()));
    };
    host->StartRoutine(outer());
    runtime.StepFrames(2, 0.1f);
    // The outer routine goes on in the very frame in which the inner one ends, without losing a
    // frame on the way back.
    EXPECT_THAT(log, ElementsAre("outer begins", "inner@2", "outer ends@2"));
}

TEST_F(RoutineTest, RoutinesEndWithTheirOwner) {
    struct Case {
        const char* name;
        void (*end)(Host&);
    };
    const Case cases[] = {
        {"disabled", [](Host& h) { h.SetEnabled(false); }},
        {"object deactivated", [](Host& h) { h.gameObject()->SetActive(false); }},
        {"destroyed", [](Host& h) { Destroy(&h); }},
        {"stopped all", [](Host& h) { h.StopAllRoutines(); }},
    };
    for (const Case& c : cases) {
        log.clear();
        Host* owner = GameObject::Create(c.name)->AddComponent<Host>();
        const RoutineHandle handle = owner->StartRoutine(WaitThenLog(0.5f, c.name));
        // 0.2 s of the 0.5 s wait have passed, so the routine is still waiting when its owner
        // ends. The five steps after that add 1 s, ample time for a surviving routine to log.
        runtime.Step(0.2f);
        c.end(*owner);
        runtime.StepFrames(5, 0.2f);
        EXPECT_TRUE(log.empty()) << c.name;
        // Asks the scheduler through the handle, since the owner may be destroyed by now.
        EXPECT_FALSE(runtime.routines().IsRunning(handle)) << c.name;
    }
}

TEST_F(RoutineTest, StopRoutineEndsOnlyThatOne) {
    const RoutineHandle first = host->StartRoutine(WaitThenLog(0.1f, "first"));
    host->StartRoutine(WaitThenLog(0.1f, "second"));
    host->StopRoutine(first);
    runtime.Step(0.1f);
    EXPECT_THAT(log, ElementsAre("second@1"));
}

TEST_F(RoutineTest, ARoutineThatDisablesItsOwnerStopsAtItsNextWait) {
    auto routine = [this]() -> Routine {
        host->SetEnabled(false);
        log.push_back("after disable");  // runs on to the next wait
        co_await NextFrame{};
        log.push_back("never");
    };
    const RoutineHandle handle = host->StartRoutine(routine());
    runtime.StepFrames(2, 0.1f);
    // Disabling the owner cannot cut off code that is already running. The routine is dropped once
    // it reaches the wait.
    EXPECT_THAT(log, ElementsAre("after disable"));
    EXPECT_FALSE(handle.valid());
}

TEST_F(RoutineTest, InactiveComponentsCannotStartRoutines) {
    host->SetEnabled(false);
    EXPECT_FALSE(host->StartRoutine(WaitThenLog(0.1f, "x")).valid());
    runtime.Step(0.2f);
    EXPECT_TRUE(log.empty());
}

TEST_F(RoutineTest, ErrorsSurfaceToTheCaller) {
    // The unreachable co_return makes this lambda a coroutine, so the exception passes through the
    // Routine and not straight out of the lambda call.
    auto failsAtOnce = []() -> Routine {
        throw std::runtime_error("at once");
        co_return;
    };
    EXPECT_THROW(host->StartRoutine(failsAtOnce()), std::runtime_error);

    auto failsInside = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("inside");
    };
    auto outer = [&]() -> Routine {
        co_await failsInside();
        log.push_back("not reached");
    };
    host->StartRoutine(outer());
    host->StartRoutine(WaitThenLog(0.0f, "other"));
    // The error climbs from the inner routine through the co_await in outer and leaves through
    // Step, but only after the other routines due in that frame have run.
    EXPECT_THROW(runtime.Step(0.1f), std::runtime_error);
    EXPECT_THAT(log, ElementsAre("other@1")) << "other routines still ran";
    EXPECT_EQ(runtime.routines().runningCount(), 0u);
    // A failed routine is removed, so its error is reported once and not in each later frame.
    EXPECT_NO_THROW(runtime.Step(0.1f));
}

}  // namespace
}  // namespace Orlek::Engine
