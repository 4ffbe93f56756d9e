// Hint timers on fixed steps: the thinking clock and its pulse, the offer countdown, and the
// offer record's counters.
#include <gtest/gtest.h>

#include <set>

#include "core/event/EventManager.h"
#include "core/event/EventReceiver.h"
#include "engine/Runtime.h"
#include "engine/platform/Random.h"
#include "engine/scene/SceneManager.h"
#include "play/PlayEvents.h"
#include "play/SuggestRewardedData.h"
#include "play/TimeManager.h"
#include "tests/support/FlowFixture.h"

namespace Orlek::Tessaly::FlowTest {
namespace {

/// Counts the three events the timers raise.
struct TimerEvents : Core::Event::EventReceiver {
    // The counters are never cleared within a test, so expectations are running totals.
    int pulses = 0;
    int pulseStops = 0;
    int offerTimeouts = 0;
    void OnPulse() { ++pulses; }
    void OnPulseStop() { ++pulseStops; }
    void OnOfferTimeout() { ++offerTimeouts; }
};

class TimeManagerTest : public FlowFixture {
protected:
    // A power-of-two step, so that the clocks add up exactly: one fixed step per frame.
    static constexpr float kStep = 0.125f;

    Engine::Runtime runtime;
    // Filled in by the scene's builder, so it is unset until the scene has been loaded.
    Engine::Ref<TimeManager> timer;
    TimerEvents events;

    void SetUp() override {
        FlowFixture::SetUp();
        runtime.clock().SetFixedDeltaTime(kStep);
        // The builder must be registered before the scene is loaded by name.
        runtime.scenes().Register("Level", [this](Engine::Scene& scene) {
            timer = scene.CreateGameObject("TimeManager")->AddComponent<TimeManager>();
        });
        runtime.scenes().LoadScene("Level");
        // A step of zero length lets the scene come up without moving any clock; the timer must
        // exist before Init is called below.
        runtime.Step(0.0f);
        using Core::Event::EventManager;
        EventManager::GetEventObject<StartSuggestHintEvent>()->AddListener(&events,
                                                                           &TimerEvents::OnPulse);
        EventManager::GetEventObject<StopSuggestHintEvent>()->AddListener(
            &events, &TimerEvents::OnPulseStop);
        EventManager::GetEventObject<StopSuggestRewardedEvent>()->AddListener(
            &events, &TimerEvents::OnOfferTimeout);
        // Both durations are 10 s: the thinking interval before a pulse and the countdown of an
        // offer.
        timer->Init(10.0f, 10.0f);
    }

    void Play(float seconds) {
        // The cast cuts off fractions, so pass multiples of the step: 15 s gives exactly 120
        // frames.
        const int steps = static_cast<int>(seconds / kStep);
        for (int i = 0; i < steps; ++i) {
            runtime.Step(kStep);
        }
    }
};

TEST_F(TimeManagerTest, FirstPulseComesJustAfterIntervalPlusFiveSeconds) {
    timer->StartLevel();
    Play(15.0f);
    EXPECT_EQ(events.pulses, 0);  // 15 s is not more than 10 + 5
    // One more frame makes 15.125 s, the first value above the limit.
    Play(kStep);
    EXPECT_EQ(events.pulses, 1);
    Play(60.0f);
    EXPECT_EQ(events.pulses, 1);  // one pulse per thinking period
}

TEST_F(TimeManagerTest, ACrossingRestartsTheThinkingPeriodFromZero) {
    timer->StartLevel();
    Play(12.0f);
    timer->StopThinking();            // crossing starts: clock at 0 and paused
    EXPECT_EQ(events.pulseStops, 0);  // nothing was pulsing
    // These two seconds must not count; otherwise the 10 s below would add up to 12 and pulse too
    // early.
    Play(2.0f);
    timer->StartThinking();  // crossing ends
    // The extra five seconds apply only to the period begun by StartLevel. After a crossing the
    // limit is the bare 10 s, again to be exceeded and not just reached.
    Play(10.0f);
    EXPECT_EQ(events.pulses, 0);
    Play(kStep);
    EXPECT_EQ(events.pulses, 1);
    // The next crossing stops the running pulse, once.
    timer->StopThinking();
    timer->StopThinking();
    EXPECT_EQ(events.pulseStops, 1);
}

TEST_F(TimeManagerTest, AskingForTheHintSilencesThePulseUntilTheLevelRestarts) {
    timer->StartLevel();
    Play(3.0f);
    timer->OnTipsClicked();
    // A crossing's stop and start would normally begin a new thinking period, but it does not lift
    // the silence.
    timer->StopThinking();
    timer->StartThinking();
    Play(100.0f);
    EXPECT_EQ(events.pulses, 0);
    timer->StartLevel();  // a reset
    // The restarted level gets the full first wait again, 10 + 5 s and one frame.
    Play(15.0f + kStep);
    EXPECT_EQ(events.pulses, 1);
}

TEST_F(TimeManagerTest, AnOfferCountsDownTenSecondsAndTimesOutOnce) {
    timer->StartLevel();
    Play(4.0f);
    EXPECT_FLOAT_EQ(timer->TimeFromLastSuggestRewarded(), 4.0f);
    timer->OnStartSuggestRewardedHint();
    EXPECT_TRUE(timer->OnCountdownSuggestRewarded());
    EXPECT_FLOAT_EQ(timer->SuggestCountdownPercent(), 1.0f);
    // Starting an offer sets the since-offer clock back from 4 s to zero.
    EXPECT_FLOAT_EQ(timer->TimeFromLastSuggestRewarded(), 0.0f);
    Play(5.0f);
    EXPECT_FLOAT_EQ(timer->SuggestCountdownPercent(), 0.5f);
    // Brings the countdown to 9.875 s, one frame short of its end.
    Play(5.0f - kStep);
    EXPECT_EQ(events.offerTimeouts, 0);
    // Exactly 10 s is enough here, unlike the thinking clock, which has to go past its limit.
    Play(kStep);
    EXPECT_EQ(events.offerTimeouts, 1);
    EXPECT_FALSE(timer->OnCountdownSuggestRewarded());
    EXPECT_FLOAT_EQ(timer->TimeFromLastSuggestRewarded(), 0.0f);  // counts from the time-out
    Play(20.0f);
    EXPECT_EQ(events.offerTimeouts, 1);
    EXPECT_FLOAT_EQ(timer->TimeFromLastSuggestRewarded(), 20.0f);
}

TEST_F(TimeManagerTest, ATappedOfferStopsItsCountdownButNotTheSinceOfferClock) {
    // StartLevel is not called: the offer's clocks run without it.
    timer->OnStartSuggestRewardedHint();
    Play(3.0f);
    timer->OnSuggestRewardedHintClicked();
    Play(20.0f);
    EXPECT_EQ(events.offerTimeouts, 0);
    // 3 s before the tap and 20 s after it: with no time-out, nothing restarts this clock.
    EXPECT_FLOAT_EQ(timer->TimeFromLastSuggestRewarded(), 23.0f);
    timer->ResetLevel();  // a replay
    EXPECT_FLOAT_EQ(timer->TimeFromLastSuggestRewarded(), 0.0f);
}

TEST(SuggestRewardedDataTest, OffersDrawOneOrTwoKeysAndCountPerLevel) {
    // A fixed seed makes the draws repeatable, and 200 of them are plenty to meet both values.
    Engine::Random::Seed(11);
    // The record is static and outlives a test, so its counters are cleared before use.
    SuggestRewardedData::OnStartLevel();
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        SuggestRewardedData::InitToShow();
        drawn.insert(SuggestRewardedData::KeyNum());
    }
    // Comparing the whole set also rules out draws such as 0 or 3.
    EXPECT_EQ(drawn, (std::set<int>{1, 2}));
    EXPECT_TRUE(SuggestRewardedData::IsShowing());
    SuggestRewardedData::OnHide();
    EXPECT_FALSE(SuggestRewardedData::IsShowing());

    SuggestRewardedData::OnStartLevel();
    SuggestRewardedData::InitToShow();
    SuggestRewardedData::InitToShow();
    // Two and not 202: the level start above cleared the count of the 200 earlier offers.
    EXPECT_EQ(SuggestRewardedData::Showed(), 2);
    EXPECT_FALSE(SuggestRewardedData::AvaiableEarn());

    SuggestRewardedData::OnClicked();
    EXPECT_TRUE(SuggestRewardedData::AvaiableEarn());
    EXPECT_TRUE(SuggestRewardedData::Clicked());
    // A new level clears the counters but keeps an accepted offer that has not paid yet.
    SuggestRewardedData::OnStartLevel();
    EXPECT_EQ(SuggestRewardedData::Showed(), 0);
    EXPECT_FALSE(SuggestRewardedData::Clicked());
    EXPECT_TRUE(SuggestRewardedData::AvaiableEarn());
    // Unlike a level start, a reset also withdraws the accepted offer.
    SuggestRewardedData::OnReset();
    EXPECT_FALSE(SuggestRewardedData::AvaiableEarn());
    // A new offer withdraws the boosted reward of the last one.
    SuggestRewardedData::OnClicked();
    SuggestRewardedData::InitToShow();
    EXPECT_FALSE(SuggestRewardedData::AvaiableEarn());
    // Leaves the shared record with no offer showing for whatever runs next.
    SuggestRewardedData::OnHide();
}

}  // namespace
}  // namespace Orlek::Tessaly::FlowTest
