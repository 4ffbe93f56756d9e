// Hint timers on the fixed step.
#include "play/TimeManager.h"

#include "core/event/EventManager.h"
#include "engine/time/Time.h"

namespace Orlek::Tessaly {

namespace {
// Delays the first pulse of a level: with an interval of 10 s it comes after 15 s of thinking,
// while after a crossing the clock starts from 0 and needs just over 10 s.
constexpr float kThinkingHeadStart = -5.0f;
}

void TimeManager::OnEnable() {
    using Core::Event::EventManager;
    startSuggestHintEvent = EventManager::GetEventObject<StartSuggestHintEvent>();
    stopSuggestHintEvent = EventManager::GetEventObject<StopSuggestHintEvent>();
    stopSuggestRewardedEvent = EventManager::GetEventObject<StopSuggestRewardedEvent>();
}

void TimeManager::Init(float _suggestHintInterval, float _suggestRewardedHintTime) {
    onCountdownSuggestRewarded = false;
    timeFromLastSuggestRewarded = 0.0f;
    suggestHintInterval = _suggestHintInterval;
    suggestRewardedHintTime = _suggestRewardedHintTime;
}

void TimeManager::StartLevel() {
    timeThinking = kThinkingHeadStart;
    onThinking = true;
    onSuggestingHint = false;
    onHintButtonClicked = false;
}

void TimeManager::StopThinking() {
    timeThinking = 0.0f;
    onThinking = false;
    // The stop event is raised here only if a pulse was running, and the flag is cleared first.
    if (onSuggestingHint) {
        onSuggestingHint = false;
        StopSuggestHint();
    }
}

void TimeManager::StopSuggestHint() {
    if (stopSuggestHintEvent != nullptr) {
        stopSuggestHintEvent->Invoke();
    }
}

void TimeManager::OnStartSuggestRewardedHint() {
    onCountdownSuggestRewarded = true;
    timeFromLastSuggestRewarded = 0.0f;
    timeSuggestRewarded = suggestRewardedHintTime;
}

float TimeManager::SuggestCountdownPercent() const {
    // The guard avoids dividing by a zero duration; 4 s left of 10 s gives 0.4.
    return suggestRewardedHintTime > 0.0f ? timeSuggestRewarded / suggestRewardedHintTime : 0.0f;
}

void TimeManager::FixedUpdate() {
    const float step = Engine::Time::deltaTime();
    timeFromLastSuggestRewarded += step;
    if (!onHintButtonClicked && onThinking) {
        timeThinking += step;
        if (timeThinking > suggestHintInterval) {
            // Switching thinking off makes the start event fire once, not on every later step
            // above the interval.
            onThinking = false;
            onSuggestingHint = true;
            if (startSuggestHintEvent != nullptr) {
                startSuggestHintEvent->Invoke();
            }
        }
    }
    if (onCountdownSuggestRewarded) {
        timeSuggestRewarded -= step;
        if (timeSuggestRewarded <= 0.0f) {
            // Cleared before the event, so listeners see the countdown as over and one that starts
            // a new offer keeps its countdown.
            onCountdownSuggestRewarded = false;
            if (stopSuggestRewardedEvent != nullptr) {
                stopSuggestRewardedEvent->Invoke();
            }
            // The wait for the next offer is measured from the end of this one; this runs after
            // the listeners, which still see the old value.
            timeFromLastSuggestRewarded = 0.0f;
        }
    }
}

}  // namespace Orlek::Tessaly
