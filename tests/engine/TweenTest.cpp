// Tweens: values over time, easing, loops, kill, sequences, and dying with the target.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace Orlek::Engine {
namespace {

using ::testing::ElementsAre;

// A bare alpha for fades to drive, public so that tests can read it directly.
struct Fader : Component, IFadeTarget {
    float alpha = 1.0f;
    float GetAlpha() const override { return alpha; }
    void SetAlpha(float value) override { alpha = value; }
};

// The member order matters: the runtime must exist before the object is created in it, and t is
// taken from that object.
class TweenTest : public ::testing::Test {
protected:
    Runtime runtime;
    GameObject* object = GameObject::Create("a");
    Transform* t = object->transform();
    std::vector<std::string> log;

    float X() const { return t->position().x; }
};

TEST_F(TweenTest, MovesOverItsDurationAndCompletesOnce) {
    int completed = 0;
    Tween tween =
        Tweens::Move(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    // Half of the duration with a linear ease, so half of the way.
    runtime.StepFrames(5, 0.1f);
    EXPECT_NEAR(X(), 5.0f, 1e-4f);
    EXPECT_TRUE(tween.IsActive());
    runtime.StepFrames(5, 0.1f);
    EXPECT_FLOAT_EQ(X(), 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(tween.IsComplete());
    // Further frames must neither call back again nor leave the finished tween with the manager.
    runtime.StepFrames(3, 0.1f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(runtime.tweens().activeCount(), 0u);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndEasesHitTheirEnds) {
    Tweens::LocalMove(t, {1, 0, 0}, 1.0f);
    runtime.StepFrames(5, 0.1f);
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, where a linear ease would give 0.5.
    EXPECT_NEAR(t->localPosition().x, 0.75f, 1e-4f);
    for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InBack,
                      Ease::OutBack, Ease::InOutBack, Ease::InOutSine}) {
        // Whatever a curve does in between, it must start at 0 and end at 1, or a tween would jump
        // at its ends.
        EXPECT_NEAR(EaseValue(ease, 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(EaseValue(ease, 1.0f), 1.0f, 1e-5f);
    }
    EXPECT_LT(EaseValue(Ease::InBack, 0.3f), 0.0f) << "InBack pulls back first";
    EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.0f) << "OutBack overshoots";
}

TEST_F(TweenTest, KillStopsWithOrWithoutCompleting) {
    int completed = 0;
    Tween plain =
        Tweens::Move(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    runtime.StepFrames(2, 0.1f);
    // Without completing, the value stays where it was, 2 of 10 after 0.2 s, and OnComplete is not
    // called.
    plain.Kill();
    runtime.StepFrames(20, 0.1f);
    EXPECT_NEAR(X(), 2.0f, 1e-4f);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(plain.IsActive());

    Tween finished = Tweens::Move(t, {-4, 0, 0}, 1.0f).OnComplete([&] { ++completed; });
    runtime.Step(0.1f);
    // With true, the tween jumps to its end value and calls back; a second kill finds it finished
    // and does nothing.
    finished.Kill(true);
    EXPECT_FLOAT_EQ(X(), -4.0f);
    EXPECT_EQ(completed, 1);
    finished.Kill(true);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    Tween restart = Tweens::LocalMove(t, {1, 0, 0}, 1.0f).SetEase(Ease::Linear).SetLoops(2);
    // 1.5 s into two passes of 1 s: the second pass began at 0 again and is half-way.
    runtime.StepFrames(15, 0.1f);
    EXPECT_NEAR(t->localPosition().x, 0.5f, 1e-4f);
    runtime.StepFrames(10, 0.1f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 1.0f);
    EXPECT_TRUE(restart.IsComplete());

    GameObject* other = GameObject::Create("b");
    Tween yoyo = Tweens::LocalMove(other->transform(), {1, 0, 0}, 1.0f)
                     .SetEase(Ease::Linear)
                     .SetLoops(2, LoopType::Yoyo);
    // Also 0.5, but on the way back from 1; the end values tell the two loop types apart.
    runtime.StepFrames(15, 0.1f);
    EXPECT_NEAR(other->transform()->localPosition().x, 0.5f, 1e-4f);
    runtime.StepFrames(10, 0.1f);
    EXPECT_FLOAT_EQ(other->transform()->localPosition().x, 0.0f)
        << "an even yoyo ends at the start";

    Tween endless = Tweens::Scale(t, 2.0f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    // 10 s make 20 passes of 0.5 s, and a count of -1 still keeps it going.
    runtime.StepFrames(100, 0.1f);
    EXPECT_TRUE(endless.IsActive());
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartValueIsReadThen) {
    Tweens::Move(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    runtime.StepFrames(3, 0.1f);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    t->SetPosition({4, 0, 0});  // moved during the delay: the tween starts from here
    // 1 s in all, of which 0.5 s is delay, so the move is half-way from 4 to 10, at 7. A start
    // value read when the tween was made would give 5.
    runtime.StepFrames(7, 0.1f);
    EXPECT_NEAR(X(), 7.0f, 1e-3f);
}

TEST_F(TweenTest, RotateTakesTheShortWayRound) {
    t->SetLocalRotation(350.0f);
    // From 350 to 10 is 20 degrees forwards or 340 back. The short way is taken and the angle is
    // not wrapped, so it passes 360 and ends at 370.
    Tweens::LocalRotate(t, 10.0f, 1.0f).SetEase(Ease::Linear);
    runtime.StepFrames(5, 0.1f);
    EXPECT_NEAR(t->localRotation(), 360.0f, 1e-3f);
    runtime.StepFrames(5, 0.1f);
    EXPECT_NEAR(t->localRotation(), 370.0f, 1e-3f);

    // The start scene's title: -1 to +1 degree and back, endlessly.
    GameObject* title = GameObject::Create("title");
    title->transform()->SetLocalRotation(-1.0f);
    Tween swing = Tweens::LocalRotate(title->transform(), 1.0f, 0.5f)
                      .SetEase(Ease::Linear)
                      .SetLoops(-1, LoopType::Yoyo);
    // Five frames are one pass of 0.5 s, so the swing is seen at each of its turning points.
    runtime.StepFrames(5, 0.1f);
    EXPECT_NEAR(title->transform()->localRotation(), 1.0f, 1e-3f);
    runtime.StepFrames(5, 0.1f);
    EXPECT_NEAR(title->transform()->localRotation(), -1.0f, 1e-3f);
    swing.Kill();
    runtime.StepFrames(2, 0.1f);
    EXPECT_NEAR(title->transform()->localRotation(), -1.0f, 1e-3f) << "stopped where it stands";
}

TEST_F(TweenTest, DiesSilentlyWithItsTarget) {
    int completed = 0;
    Tween tween = Tweens::Move(t, {10, 0, 0}, 1.0f).OnComplete([&] { ++completed; });
    auto* fader = GameObject::Create("f")->AddComponent<Fader>();
    Tween fade = Tweens::Fade(fader, 0.0f, 1.0f).OnComplete([&] { ++completed; });
    // One frame first, so both tweens are running when their targets go.
    runtime.Step(0.1f);
    // One tween loses its target with the whole object, the other when just the component is
    // destroyed.
    Destroy(object);
    Destroy(fader);
    runtime.StepFrames(20, 0.1f);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(runtime.tweens().activeCount(), 0u);
    tween.Kill(true);  // harmless on a dead target
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, FadeDrivesAnAlphaAndLinkedTweensDieWithTheLink) {
    auto* fader = object->AddComponent<Fader>();
    Tweens::Fade(fader, 0.0f, 1.0f).SetEase(Ease::Linear);
    runtime.StepFrames(5, 0.1f);
    EXPECT_NEAR(fader->alpha, 0.5f, 1e-4f);
    // Kills by target and returns how many tweens were stopped. The alpha then stays at 0.5, which
    // the last line checks again.
    EXPECT_EQ(Tweens::Kill(fader), 1);

    GameObject* popup = GameObject::Create("popup");
    float value = 0.0f;
    // With a null target there is nothing whose end could stop the tween, so it is tied to the
    // popup by the link.
    Tweens::To<float>(
        nullptr, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
        .SetLink(popup);
    runtime.Step(0.1f);
    Destroy(popup);
    runtime.Step(0.1f);
    // Read one frame after the destroy, so the check holds whether or not the tween still moved in
    // that frame.
    const float frozen = value;
    runtime.StepFrames(10, 0.1f);
    EXPECT_FLOAT_EQ(value, frozen);
    EXPECT_NEAR(fader->alpha, 0.5f, 1e-4f);
}

TEST_F(TweenTest, SequencePlaysItsTimeline) {
    GameObject* other = GameObject::Create("b");
    Sequence sequence = Tweens::NewSequence();
    // Append puts a step at the end and Join starts one together with the step before it. Both
    // moves run from 0 to 0.5, the pause lasts until 0.8 and the last move until 1.0. Callbacks
    // take no time, so the duration is 1.
    sequence.Append(Tweens::Move(t, {1, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .Join(Tweens::Move(other->transform(), {0, 2, 0}, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { log.push_back("moved"); })
        .AppendInterval(0.3f)
        .AppendCallback([&] { log.push_back("waited"); })
        .Append(Tweens::Move(t, {3, 0, 0}, 0.2f).SetEase(Ease::Linear));
    sequence.OnComplete([&] { log.push_back("complete"); });
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);

    runtime.StepFrames(3, 0.1f);
    // 0.3 s of 0.5 is 60 percent: 0.6 of 1 and 1.2 of 2.
    EXPECT_NEAR(X(), 0.6f, 1e-4f);
    EXPECT_NEAR(other->transform()->position().y, 1.2f, 1e-4f);
    runtime.StepFrames(2, 0.1f);
    EXPECT_THAT(log, ElementsAre("moved"));
    // At 0.8 the pause has just ended, and x is still where the first move left it.
    runtime.StepFrames(3, 0.1f);
    EXPECT_THAT(log, ElementsAre("moved", "waited"));
    EXPECT_NEAR(X(), 1.0f, 1e-4f) << "the last move starts from where the first ended";
    runtime.StepFrames(2, 0.1f);
    EXPECT_NEAR(X(), 3.0f, 1e-4f);
    EXPECT_THAT(log, ElementsAre("moved", "waited", "complete"));
}

TEST_F(TweenTest, CompletingASequenceRunsEveryStepToItsEnd) {
    // A notice flies up, fades, hides; destroyed mid-flight it is finished at once.
    auto* fader = object->AddComponent<Fader>();
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Tweens::MoveY(t, 100.0f, 1.0f))
        .Append(Tweens::Fade(fader, 0.0f, 0.5f))
        .AppendCallback([&] { object->SetActive(false); });
    runtime.StepFrames(3, 0.1f);
    // At 0.3 s the fade and the callback have not begun. Completing must run them too, in order,
    // so the object ends up moved, faded and hidden.
    sequence.Kill(true);
    EXPECT_FLOAT_EQ(t->position().y, 100.0f);
    EXPECT_FLOAT_EQ(fader->alpha, 0.0f);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, KillingASequenceStopsItsTweensAndCallbacks) {
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Tweens::Move(t, {1, 0, 0}, 0.5f)).AppendCallback([&] {
        log.push_back("called");
    });
    runtime.Step(0.1f);
    // A plain kill drops the steps still to come, so the callback never runs and the move stops
    // short of 1.
    sequence.Kill();
    runtime.StepFrames(10, 0.1f);
    EXPECT_TRUE(log.empty());
    EXPECT_LT(X(), 1.0f);
}

TEST_F(TweenTest, ARestartingSequenceCallsBackEveryLoop) {
    Sequence sequence = Tweens::NewSequence();
    sequence.AppendInterval(0.25f).AppendCallback([&] { log.push_back("tick"); });
    sequence.AppendInterval(0.25f);
    sequence.SetLoops(3);
    // One loop lasts 0.5 s with its tick in the middle, at 0.25, 0.75 and 1.25 s. These fall
    // between frames of 0.1 s, so a tick must not depend on a frame hitting its time. The 2 s
    // played outlast the three loops without a fourth tick.
    runtime.StepFrames(20, 0.1f);
    EXPECT_THAT(log, ElementsAre("tick", "tick", "tick"));
    EXPECT_TRUE(sequence.IsComplete());
}

}  // namespace
}  // namespace Orlek::Engine
