// The component lifecycle: order of callbacks, execution order, changes during a frame.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "Recorder.h"
#include "engine/Runtime.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tweens.h"

namespace Orlek::Engine {
namespace {

using Testing::CallLog;
using ::testing::ElementsAre;
using Testing::Only;
using Testing::Recorder;

// One frame short enough to have no fixed step unless a test wants one.
constexpr float kFrame = 0.01f;

// Steps a real Runtime by hand and compares the callbacks that Recorder components write to a
// shared log with an expected sequence. The fixture sets a fixed step of 100 seconds, so these
// short frames bring no FixedUpdate unless a test lowers it. Many tests clear the log after setup
// or a first step, to keep Awake, OnEnable or Start out of the comparison. Hooks such as onUpdate
// let a test change the scene from inside a running frame.
class LifecycleTest : public ::testing::Test {
protected:
    LifecycleTest() { runtime.clock().SetFixedDeltaTime(100.0f); }
    CallLog log;  // outlives the engine, whose teardown still records
    Runtime runtime;

    // A routine that logs "routine" after one frame and a tween that logs "tween" each step.
    void LogARoutineAndATween(Recorder* owner) {
        // The log is passed as a parameter because parameters are kept in the coroutine's own
        // frame. A capture would live in the lambda object, a temporary that is gone by the time
        // the routine resumes.
        owner->StartRoutine([](CallLog& out) -> Routine {
            co_await NextFrame{};
            out.push_back("routine");
        }(log));
        Tweens::To<float>(
            owner, [] { return 0.0f; }, [this](float) { log.push_back("tween"); }, 1.0f, 1.0f);
    }
};

TEST_F(LifecycleTest, AwakeAndEnableAtOnceStartBeforeTheFirstUpdate) {
    GameObject* object = GameObject::Create("a");
    object->AddComponent<Recorder>(log, "A");
    EXPECT_THAT(log, ElementsAre("A.Awake", "A.OnEnable"));
    runtime.Step(kFrame);
    runtime.Step(kFrame);
    EXPECT_THAT(log, ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate",
                                 "A.Update", "A.LateUpdate"));
}

TEST_F(LifecycleTest, FixedUpdateRunsPerFixedStepAfterStartAndBeforeUpdate) {
    runtime.clock().SetFixedDeltaTime(0.02f);
    GameObject::Create("a")->AddComponent<Recorder>(log, "A");
    log.clear();
    runtime.Step(0.05f);  // two fixed steps of 0.02, 0.01 carried over
    EXPECT_THAT(
        log, ElementsAre("A.Start", "A.FixedUpdate", "A.FixedUpdate", "A.Update", "A.LateUpdate"));
    log.clear();
    runtime.Step(0.01f);  // 0.02 accumulated: one step
    EXPECT_THAT(Only(log, {"FixedUpdate"}), ElementsAre("A.FixedUpdate"));
}

TEST_F(LifecycleTest, AFrameRunsItsPhasesInTheFixedOrder) {
    runtime.clock().SetFixedDeltaTime(0.02f);
    auto* recorder = GameObject::Create("a")->AddComponent<Recorder>(log, "A");
    auto* doomed = GameObject::Create("b")->AddComponent<Recorder>(log, "B");
    runtime.scenes().Register("Next", [this](Scene&) { log.push_back("scene built"); });
    // Gets Start out of the way; 0.01 is less than the fixed step of 0.02, so no FixedUpdate runs
    // yet.
    runtime.Step(kFrame);
    log.clear();
    runtime.SetInputHook([this] { log.push_back("input"); });
    runtime.SetRenderHook([this] { log.push_back("render"); });
    recorder->onUpdate = [&] {
        LogARoutineAndATween(recorder);
        Destroy(doomed);
        runtime.scenes().LoadScene("Next");
        recorder->onUpdate = nullptr;
    };
    // The earlier step left 0.01 in the fixed accumulator, so this one makes 0.03: one fixed step,
    // with 0.01 left over.
    runtime.Step(0.02f);
    // The routine and the tween are absent because they were started during this frame's Update
    // and the scene change ends them before another frame. The doomed object is destroyed before
    // the old scene is torn down, and the new scene is built last.
    EXPECT_THAT(log, ElementsAre("input", "A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update",
                                 "A.LateUpdate", "B.LateUpdate", "render", "B.OnDisable",
                                 "B.OnDestroy", "A.OnDisable", "A.OnDestroy", "scene built"));
    log.clear();
    runtime.SetInputHook(nullptr);
    runtime.SetRenderHook(nullptr);
    runtime.Step(0.0f);
    EXPECT_TRUE(log.empty()) << "routines and tweens of the old scene ended with it";
}

TEST_F(LifecycleTest, RoutinesThenTweensRunBetweenUpdateAndLateUpdate) {
    auto* recorder = GameObject::Create("a")->AddComponent<Recorder>(log, "A");
    // Started outside a frame, so the coming Step already counts as the routine's next frame.
    LogARoutineAndATween(recorder);
    log.clear();
    runtime.Step(kFrame);
    EXPECT_THAT(log, ElementsAre("A.Start", "A.Update", "routine", "tween", "A.LateUpdate"));
}

TEST_F(LifecycleTest, ExecutionOrderRulesEveryPhaseThenCreationOrder) {
    GameObject* object = GameObject::Create("a");
    // Orders 5 and -1 are given against the order of adding. The components without an order sort
    // between them and keep their creation order among themselves.
    object->AddComponent<Recorder>(log, "late")->SetExecutionOrder(5);
    object->AddComponent<Recorder>(log, "first")->SetExecutionOrder(-1);
    object->AddComponent<Recorder>(log, "plainA");
    GameObject::Create("b")->AddComponent<Recorder>(log, "plainB");
    log.clear();
    runtime.Step(kFrame);
    EXPECT_THAT(Only(log, {"Start"}),
                ElementsAre("first.Start", "plainA.Start", "plainB.Start", "late.Start"));
    EXPECT_THAT(Only(log, {"Update"}),
                ElementsAre("first.Update", "plainA.Update", "plainB.Update", "late.Update"));
}

TEST_F(LifecycleTest, BuilderWiresBeforeAwakeWhichThenRunsInExecutionOrder) {
    Recorder* manager = nullptr;
    Templates::Register("level", [&](GameObject& root) {
        manager = root.AddComponent<Recorder>(log, "manager");
        auto* controller = GameObject::Create("controller", root.transform())
                               ->AddComponent<Recorder>(log, "controller");
        controller->SetExecutionOrder(-10);  // set after adding: still honoured
        EXPECT_TRUE(log.empty()) << "nothing wakes while the builder runs";
    });
    GameObject* root = Instantiate("level");
    ASSERT_NE(root, nullptr);
    // Waking starts once the builder has returned. The controller goes first through its order of
    // -10, although the manager was added earlier and sits on the root. Awake and OnEnable run as
    // a pair for each component, not as two passes over all of them.
    EXPECT_THAT(log, ElementsAre("controller.Awake", "controller.OnEnable", "manager.Awake",
                                 "manager.OnEnable"));
    log.clear();
    runtime.Step(kFrame);
    EXPECT_THAT(Only(log, {"Start"}), ElementsAre("controller.Start", "manager.Start"));
}

TEST_F(LifecycleTest, DisablingLaterComponentDuringUpdateSkipsItAtOnce) {
    GameObject* object = GameObject::Create("a");
    auto* first = object->AddComponent<Recorder>(log, "A");
    auto* second = object->AddComponent<Recorder>(log, "B");
    runtime.Step(kFrame);
    log.clear();
    // B comes after A in the same Update pass, so the pass has to look at the enabled state just
    // before each call and not only when it begins.
    first->onUpdate = [second] { second->SetEnabled(false); };
    runtime.Step(kFrame);
    EXPECT_THAT(log, ElementsAre("A.Update", "B.OnDisable", "A.LateUpdate"));
    EXPECT_FALSE(second->isActiveAndEnabled());
}

TEST_F(LifecycleTest, EnabledDuringUpdateStartsAndUpdatesFromNextFrame) {
    GameObject* object = GameObject::Create("a");
    auto* first = object->AddComponent<Recorder>(log, "A");
    auto* late = object->AddComponent<Recorder>(log, "C");
    // The component was awakened and enabled when added, and is disabled again before its first
    // frame, so its Start is still due.
    late->SetEnabled(false);
    runtime.Step(kFrame);
    log.clear();
    first->onUpdate = [late] { late->SetEnabled(true); };
    runtime.Step(kFrame);
    first->onUpdate = nullptr;
    // OnEnable comes at once, but C gets neither Update nor LateUpdate in the frame that enabled
    // it. Its Start opens the next frame, ahead of A's Update.
    EXPECT_THAT(log, ElementsAre("A.Update", "C.OnEnable", "A.LateUpdate"));
    log.clear();
    runtime.Step(kFrame);
    EXPECT_THAT(log,
                ElementsAre("C.Start", "A.Update", "C.Update", "A.LateUpdate", "C.LateUpdate"));
}

TEST_F(LifecycleTest, AwakeWaitsForTheObjectToBecomeActiveAndRunsOnce) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    parent->SetActive(false);
    // The object's own flag is on but its parent is inactive, so adding the component must not
    // wake it.
    auto* recorder = child->AddComponent<Recorder>(log, "A");
    runtime.Step(kFrame);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    runtime.Step(kFrame);
    // Switching off and on again brings only OnDisable and OnEnable; Awake is not repeated.
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_THAT(log, ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate",
                                 "A.OnDisable", "A.OnEnable"));
    EXPECT_TRUE(recorder->isActiveAndEnabled());
}

TEST_F(LifecycleTest, DisabledComponentIsAwakenedButNotEnabled) {
    GameObject* object = GameObject::Create("a");
    object->SetActive(false);
    auto* recorder = object->AddComponent<Recorder>(log, "A");
    // Disabled before the object is first active. Activation then still calls Awake, but OnEnable,
    // Start and the updates stay away.
    recorder->SetEnabled(false);
    object->SetActive(true);
    runtime.Step(kFrame);
    EXPECT_THAT(log, ElementsAre("A.Awake"));
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisables) {
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    GameObject* object = GameObject::Create("a");
    object->AddComponent<Recorder>(log, "A");
    log.clear();
    // The object's own active flag is never touched here; only its place under an inactive parent
    // turns it off, and moving it back to the root turns it on.
    object->transform()->SetParent(hidden->transform());
    EXPECT_FALSE(object->activeInHierarchy());
    object->transform()->SetParent(nullptr);
    EXPECT_TRUE(object->activeInHierarchy());
    EXPECT_THAT(log, ElementsAre("A.OnDisable", "A.OnEnable"));
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrame) {
    GameObject* object = GameObject::Create("a");
    auto* killer = object->AddComponent<Recorder>(log, "A");
    auto* victim = object->AddComponent<Recorder>(log, "B");
    runtime.Step(kFrame);
    log.clear();
    Ref<Recorder> ref(victim);
    killer->onUpdate = [&] {
        // Only marks the component. B still gets Update and LateUpdate in this frame, and the
        // reference stays valid until the flush at the end.
        Destroy(victim);
        EXPECT_TRUE(ref) << "still there until the end of the frame";
        EXPECT_TRUE(victim->destroyPending());
    };
    runtime.Step(kFrame);
    EXPECT_THAT(log, ElementsAre("A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate",
                                 "B.OnDisable", "B.OnDestroy"));
    EXPECT_FALSE(ref);
    // Destroying a component leaves its object and the other component in place.
    EXPECT_EQ(object->GetComponents<Recorder>().size(), 1u);
}

TEST_F(LifecycleTest, DestroyingAnObjectDisablesTheWholeSubtreeBeforeAnyOnDestroy) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    parent->AddComponent<Recorder>(log, "P");
    child->AddComponent<Recorder>(log, "C");
    Ref<GameObject> childRef(child);
    Ref<Transform> transformRef(child->transform());
    log.clear();
    Destroy(parent);
    runtime.Step(kFrame);
    // The step also starts and updates both components, hence the filter. All OnDisable calls come
    // first, parent before child, so no OnDestroy runs while another part of the subtree is still
    // enabled.
    EXPECT_THAT(Only(log, {"OnDisable", "OnDestroy"}),
                ElementsAre("P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"));
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(transformRef);
    EXPECT_EQ(runtime.scenes().activeScene().objectCount(), 0u);
}

TEST_F(LifecycleTest, OnDestroyMayDestroyMoreInTheSameFlush) {
    GameObject* first = GameObject::Create("first");
    GameObject* second = GameObject::Create("second");
    // The second object joins the pending destructions while they are being worked through, so the
    // flush must cope with growth and go on until none are left.
    first->AddComponent<Recorder>(log, "F")->onDestroy = [second] { Destroy(second); };
    second->AddComponent<Recorder>(log, "S");
    Ref<GameObject> secondRef(second);
    Destroy(first);
    runtime.Step(kFrame);
    EXPECT_FALSE(secondRef);
    EXPECT_THAT(Only(log, {"OnDestroy"}), ElementsAre("F.OnDestroy", "S.OnDestroy"));
}

TEST_F(LifecycleTest, DelayedDestroyCountsGameTime) {
    GameObject* object = GameObject::Create("a");
    Ref<GameObject> ref(object);
    Destroy(object, 0.5f);
    // Four steps of 0.1 reach only 0.4 of the 0.5 seconds asked for; the fifth step below
    // completes the delay.
    runtime.StepFrames(4, 0.1f);
    EXPECT_TRUE(ref);
    runtime.Step(0.1f);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyImmediateInsideAFrameWaitsLikeDestroy) {
    auto* first = GameObject::Create("a")->AddComponent<Recorder>(log, "A");
    GameObject* other = GameObject::Create("b");
    other->AddComponent<Recorder>(log, "B");
    runtime.Step(kFrame);
    log.clear();
    // B is still to be updated in this pass, so removing it on the spot would pull it out from
    // under the running frame.
    first->onUpdate = [other] { DestroyImmediate(other); };
    runtime.Step(kFrame);
    EXPECT_THAT(log, ElementsAre("A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate",
                                 "B.OnDisable", "B.OnDestroy"));
}

TEST_F(LifecycleTest, ANeverAwakenedComponentGetsNoOnDestroy) {
    GameObject* object = GameObject::Create("a");
    object->SetActive(false);
    object->AddComponent<Recorder>(log, "A");
    // The object was never active, so its component had no Awake, and OnDestroy is only paired
    // with an Awake that ran.
    Destroy(object);
    runtime.Step(kFrame);
    EXPECT_TRUE(log.empty());
}

TEST_F(LifecycleTest, AnErrorInUpdateReachesTheCallerAfterTheFrameCompletes) {
    GameObject* object = GameObject::Create("a");
    auto* thrower = object->AddComponent<Recorder>(log, "A");
    auto* other = object->AddComponent<Recorder>(log, "B");
    runtime.Step(kFrame);
    log.clear();
    thrower->onUpdate = [] { throw std::runtime_error("boom"); };
    // Left pending so that the coming frame has a destruction to carry out even though an Update
    // throws.
    Destroy(other);
    EXPECT_THROW(runtime.Step(kFrame), std::runtime_error);
    // The error is held back until the frame is done: B still updates, the thrower itself still
    // gets LateUpdate, and the pending destruction happens.
    EXPECT_THAT(log, ElementsAre("A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate",
                                 "B.OnDisable", "B.OnDestroy"));
    thrower->onUpdate = nullptr;
    EXPECT_NO_THROW(runtime.Step(kFrame)) << "the engine keeps running";
}

TEST(Lifecycle, TeardownDisablesAndDestroysEverything) {
    // Declared outside the inner block so that it outlives the Runtime, whose destructor writes
    // the entries checked below.
    CallLog log;
    {
        Runtime runtime;
        GameObject::Create("a")->AddComponent<Recorder>(log, "A");
        runtime.Step(kFrame);
        log.clear();
    }
    EXPECT_THAT(log, ElementsAre("A.OnDisable", "A.OnDestroy"));
}

TEST_F(LifecycleTest, StepInsideAFrameIsRefused) {
    auto* recorder = GameObject::Create("a")->AddComponent<Recorder>(log, "A");
    // The inner Step throws inside the component's Update, and that error reaches the test through
    // the outer Step like any other callback error.
    recorder->onUpdate = [this] { runtime.Step(kFrame); };
    EXPECT_THROW(runtime.Step(kFrame), std::logic_error);
}

}  // namespace
}  // namespace Orlek::Engine
