// Rewarded-hint offer bookkeeping.
#include "play/SuggestRewardedData.h"

#include "engine/platform/Random.h"

namespace Orlek::Tessaly {

namespace {
// Holds the one offer record that the static methods share through State(). InitToShow opens an
// offer, OnClicked arms its reward, and OnReset or the next InitToShow disarms it.
struct OfferState {
    bool avaiableEarn = false;
    bool isShowing = false;
    int keyNum = 0;
    int showed = 0;
    bool clicked = false;
};

OfferState& State() {
    static OfferState state;
    return state;
}
}  // namespace

bool SuggestRewardedData::AvaiableEarn() {
    return State().avaiableEarn;
}
bool SuggestRewardedData::IsShowing() {
    return State().isShowing;
}
int SuggestRewardedData::KeyNum() {
    return State().keyNum;
}
int SuggestRewardedData::Showed() {
    return State().showed;
}
bool SuggestRewardedData::Clicked() {
    return State().clicked;
}

void SuggestRewardedData::OnStartLevel() {
    // Only the counters are cleared; an armed reward and a panel on show carry over into the new
    // level.
    State().showed = 0;
    State().clicked = false;
}

void SuggestRewardedData::InitToShow() {
    auto& s = State();
    // A reward still armed from an earlier offer lapses here, before the new key count is drawn.
    s.avaiableEarn = false;
    s.keyNum = Engine::Random::Range(1, 3);
    s.isShowing = true;
    ++s.showed;
}

void SuggestRewardedData::OnClicked() {
    State().avaiableEarn = true;
    State().clicked = true;
}

void SuggestRewardedData::OnReset() {
    State().avaiableEarn = false;
}

void SuggestRewardedData::OnHide() {
    State().isShowing = false;
}

}  // namespace Orlek::Tessaly
