// HUD: buttons to events, events to widgets, and the flying key-change notice.
#include "ui/UIHUD.h"

#include "core/event/EventManager.h"
#include "data/Defines.h"
#include "engine/time/Time.h"
#include "ui/KeyNoticeCarryOver.h"
#include "ui/UIGuideNotice.h"

namespace Orlek::Tessaly {

using Core::Event::EventManager;

namespace {

// Widgets the content left out are skipped: the HUD still plays without them.
void SetTextOf(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.Get()) {
        t->SetText(value);
    }
}

void SetActiveOf(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.Get()) {
        o->SetActive(active);
    }
}

}  // namespace

// to_string already writes the minus sign, so only zero and gains need a sign added: 5 gives "+5",
// 0 gives "+0" and -5 gives "-5".
std::string FormatKeyDelta(int delta) {
    return delta >= 0 ? "+" + std::to_string(delta) : std::to_string(delta);
}

void UIHUD::OnEnable() {
    // From here a failed save reaches OnSaveFailed, until OnDisable withdraws this HUD.
    SetSaveFailureListener(this);
    // The button handlers and OnDisable use these stored pointers without a null check, so none of
    // them may run before the first enable.
    crossRiverEvent = EventManager::GetEventObject<CrossRiverEvent>();
    resetLevelEvent = EventManager::GetEventObject<ResetLevelEvent>();
    levelsClickedEvent = EventManager::GetEventObject<OnLevelsClickedEvent>();
    settingsClickedEvent = EventManager::GetEventObject<OnSettingsClickedEvent>();
    tipsClickedEvent = EventManager::GetEventObject<OnTipsClickedEvent>();
    skipButtonClickedEvent = EventManager::GetEventObject<SkipButtonClickedEvent>();
    stopDemoModeEvent = EventManager::GetEventObject<StopDemoModeEvent>();
    rulesClickedEvent = EventManager::GetEventObject<OnRulesClickedEvent>();
    updateMoveNumEvent = EventManager::GetEventObject<UpdateMoveNumEvent>();
    updateKeyValueEvent = EventManager::GetEventObject<UpdateKeyValueEvent>();
    updateGoBtnEvent = EventManager::GetEventObject<UpdateGoBtnEvent>();
    startSuggestHintEvent = EventManager::GetEventObject<StartSuggestHintEvent>();
    stopSuggestHintEvent = EventManager::GetEventObject<StopSuggestHintEvent>();
    updateMoveNumEvent->AddListener(this, &UIHUD::OnMoveNumUpdated);
    updateKeyValueEvent->AddListener(this, &UIHUD::OnKeyNumUpdated);
    updateGoBtnEvent->AddListener(this, &UIHUD::OnUpdateGoBtnReceived);
    startSuggestHintEvent->AddListener(this, &UIHUD::StartSuggestHint);
    stopSuggestHintEvent->AddListener(this, &UIHUD::StopSuggestHint);
}

void UIHUD::OnDisable() {
    ClearSaveFailureListener(this);
    updateMoveNumEvent->RemoveAllListeners();
    updateKeyValueEvent->RemoveAllListeners();
    updateGoBtnEvent->RemoveAllListeners();
    startSuggestHintEvent->RemoveAllListeners();
    stopSuggestHintEvent->RemoveAllListeners();
}

void UIHUD::Start() {
    if (UIGuideNotice* notice = guideNotice.Get()) {
        // Has to come before the carried-over flight below, because ShowNotice writes to the text
        // that Init finds.
        notice->Init();
    }
    // A key change made just before the scene changed finishes its flight here.
    if (const auto rest =
            KeyNoticeCarryOver::Take(Engine::Time::timeAsDouble(), Defines::SHORT_DURATION_TIME)) {
        // The remainder is shown but not recorded again: only OnKeyNumUpdated calls Remember, so a
        // notice is carried into one later HUD at most.
        ShowKeyNotice(rest->delta, rest->progress);
    }
}

void UIHUD::OnGoBtnClicked() {
    crossRiverEvent->Invoke();
}

void UIHUD::OnResetClicked() {
    // Other tells listeners that this reset did not come from the fail popup, whose own button
    // sends FromFailPopup.
    resetLevelEvent->Invoke(ResetCallLocation::Other);
}

void UIHUD::OnLevelButtonClicked() {
    levelsClickedEvent->Invoke();
}

void UIHUD::OnSettingsClicked() {
    settingsClickedEvent->Invoke();
}

void UIHUD::OnTipsClicked() {
    tipsClickedEvent->Invoke();
    // Sets the same trigger as StopSuggestHint, so a tap calms the button without waiting for the
    // stop event.
    if (Engine::Animator* anim = animHintButton.Get()) {
        anim->SetTrigger(Defines::ANIM_BUT_IDLE);
    }
}

void UIHUD::OnSkipButtonClicked() {
    skipButtonClickedEvent->Invoke();
}

void UIHUD::OnStopDemoClicked() {
    stopDemoModeEvent->Invoke();
}

void UIHUD::OnRulesBtnClicked() {
    rulesClickedEvent->Invoke();
}

void UIHUD::Init(const std::string& title, const std::string& objective, bool showSkipBtn) {
    SetTextOf(levelTitle, title);
    SetTextOf(objectiveText, objective);
    SetActiveOf(skipButton, showSkipBtn);
    SetNormalMode(true);
}

// The normal and demo pairs are set to opposite states in one go, so a call is enough to switch
// either way and repeating it changes nothing.
void UIHUD::SetNormalMode(bool isNormal) {
    SetActiveOf(topNormalMode, isNormal);
    SetActiveOf(bottomNormalMode, isNormal);
    SetActiveOf(topDemoMode, !isNormal);
    SetActiveOf(bottomDemoMode, !isNormal);
}

void UIHUD::UpdateKeyNum(int num) {
    SetTextOf(keyNumText, std::to_string(num));
}

void UIHUD::UpdateHintButtonColor(bool hasBoughtHint) {
    // Price and tint change together: a bought hint hides the price and turns the image yellow,
    // and false brings back the price and the white.
    SetActiveOf(hintPrice, !hasBoughtHint);
    if (Engine::Image* image = hintButtonImage.Get()) {
        const Rgba yellow = Defines::MainYellow;
        image->color = hasBoughtHint ? Engine::Color{yellow.r, yellow.g, yellow.b, yellow.a}
                                     : Engine::Color::White();
    }
}

void UIHUD::DisableAllButtons() {
    SetButtonsInteractable(false);
}

void UIHUD::EnableAllButtons() {
    SetButtonsInteractable(true);
}

// The buttons are looked up afresh on each call, so a disable and a later enable reach the same
// ones only if the same groups are showing both times.
void UIHUD::SetButtonsInteractable(bool interactable) {
    // Only what is on screen now: a hidden group keeps its own state.
    for (Engine::Button* button : gameObject()->GetComponentsInChildren<Engine::Button>(false)) {
        button->SetInteractable(interactable);
    }
}

void UIHUD::ShowNotice(const std::string& text) {
    if (UIGuideNotice* notice = guideNotice.Get()) {
        notice->ShowNotice(text);
    }
}

void UIHUD::OnSaveFailed(const std::string& notice) {
    ShowNotice(notice);
}

void UIHUD::ShowGuideNotice(const std::string& text) {
    if (UIGuideNotice* notice = guideNotice.Get()) {
        notice->ShowNotice(text);
    }
}

void UIHUD::OnShow(bool isShow) {
    // Switches the listed elements rather than the HUD's own object, so hiding them does not by
    // itself disable this component and end its listening.
    for (const auto& element : childElements) {
        if (Engine::GameObject* object = element.Get()) {
            object->SetActive(isShow);
        }
    }
}

void UIHUD::OnMoveNumUpdated(int move) {
    SetTextOf(moveValue, std::to_string(move));
}

void UIHUD::OnKeyNumUpdated(int total, int delta) {
    // Recorded only when the notice was really shown, and from progress 0, so that the stored time
    // marks the start of the flight.
    if (ShowKeyNotice(delta, 0.0f)) {
        KeyNoticeCarryOver::Remember(delta, Engine::Time::timeAsDouble());
    }
    UpdateKeyNum(total);
}

bool UIHUD::ShowKeyNotice(int delta, float progress) {
    Engine::Text* counter = keyNumText.Get();
    UIGuideNotice* notice = guideNotice.Get();
    // Both widgets are needed: the counter gives the place and the notice does the flying. The
    // false keeps OnKeyNumUpdated from recording a notice nobody saw.
    if (counter == nullptr || notice == nullptr) {
        return false;
    }
    const Engine::Vector3 at = counter->transform()->position();
    // A gain rises into the counter, a cost (or nothing) drops out of it.
    const float startY = delta >= 1 ? at.y - Defines::HINT_NOTICE_DELTA_Y : at.y;
    const float endY = delta >= 1 ? at.y : at.y - Defines::HINT_NOTICE_DELTA_Y;
    // A flight from 100 to 60 taken up at progress 0.25 resumes at 90 with three quarters of the
    // time left, so it keeps its speed. At progress 0 this is the whole flight.
    const float fromY = startY + (endY - startY) * progress;
    notice->ShowNotice(at.x, fromY, endY, FormatKeyDelta(delta),
                       Defines::SHORT_DURATION_TIME * (1.0f - progress));
    return true;
}

void UIHUD::OnUpdateGoBtnReceived(bool hasBoatMan) {
    Engine::Button* button = goButton.Get();
    // A missing button or image skips only the sprite; the animator below has its own ref and
    // still gets its trigger.
    if (auto* image = button != nullptr ? button->GetComponent<Engine::Image>() : nullptr) {
        image->sprite = hasBoatMan ? canRowSprite : cannotRowSprite;
    }
    if (Engine::Animator* anim = animGoButton.Get()) {
        anim->SetTrigger(hasBoatMan ? Defines::ANIM_BUT_GO_ZOOM : Defines::ANIM_BUT_IDLE);
    }
}

// Calms the animation only; the sprite stays as OnUpdateGoBtnReceived last set it.
void UIHUD::StopGoPulse() {
    if (Engine::Animator* anim = animGoButton.Get()) {
        anim->SetTrigger(Defines::ANIM_BUT_IDLE);
    }
}

// Handles StartSuggestHintEvent; the idle trigger that ends the suggestion comes from
// StopSuggestHint or from a tap in OnTipsClicked.
void UIHUD::StartSuggestHint() {
    if (Engine::Animator* anim = animHintButton.Get()) {
        anim->SetTrigger(Defines::ANIM_BUT_HINT_SUGGEST);
    }
}

void UIHUD::StopSuggestHint() {
    if (Engine::Animator* anim = animHintButton.Get()) {
        anim->SetTrigger(Defines::ANIM_BUT_IDLE);
    }
}

}  // namespace Orlek::Tessaly
