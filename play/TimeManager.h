// Hint timers: thinking time before the hint button pulses, and the rewarded offer's clocks.
#pragma once

#include "engine/scene/Component.h"
#include "play/PlayEvents.h"

namespace Orlek::Tessaly {

/// Runs the thinking, since-last-offer and offer-countdown clocks on the fixed step.
class TimeManager : public Engine::Component {
public:
    /// Countdown off, since-last-offer clock zeroed; keeps both durations.
    void Init(float _suggestHintInterval, float _suggestRewardedHintTime);
    /// A level (re)start: thinking from -5 s, the pulse and the hint request cleared.
    void StartLevel();
    /// A replay: the since-last-offer clock restarts.
    void ResetLevel() { timeFromLastSuggestRewarded = 0.0f; }
    /// The hint was asked for: no pulse until the level restarts.
    void OnTipsClicked() { onHintButtonClicked = true; }
    /// A crossing started: thinking zeroed and paused; a running pulse stops.
    void StopThinking();
    /// A crossing ended without deciding the level: thinking goes on.
    void StartThinking() { onThinking = true; }
    /// Raises `StopSuggestHintEvent`.
    void StopSuggestHint();
    /// An offer went up: its countdown starts.
    void OnStartSuggestRewardedHint();
    /// The offer was tapped: its countdown stops.
    void OnSuggestRewardedHintClicked() { onCountdownSuggestRewarded = false; }

    /// Seconds since the last offer started or ended, or since set-up or replay.
    float TimeFromLastSuggestRewarded() const { return timeFromLastSuggestRewarded; }
    /// True while an offer counts down.
    bool OnCountdownSuggestRewarded() const { return onCountdownSuggestRewarded; }
    /// Remaining share of the offer's countdown, 1 to 0.
    float SuggestCountdownPercent() const;

    void OnEnable() override;
    void FixedUpdate() override;

private:
    StartSuggestHintEvent* startSuggestHintEvent = nullptr;
    StopSuggestHintEvent* stopSuggestHintEvent = nullptr;
    StopSuggestRewardedEvent* stopSuggestRewardedEvent = nullptr;
    float timeFromLastSuggestRewarded = 0.0f;
    float suggestHintInterval = 0.0f;
    float suggestRewardedHintTime = 10.0f;
    float timeThinking = 0.0f;
    float timeSuggestRewarded = 0.0f;
    bool onThinking = false;
    bool onSuggestingHint = false;
    bool onHintButtonClicked = false;
    bool onCountdownSuggestRewarded = false;
};

}  // namespace Orlek::Tessaly
