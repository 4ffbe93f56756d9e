// Fail popup: panel placement by fail location, and its two buttons as events.
#include "ui/UIFailPopup.h"

#include "core/event/EventManager.h"

namespace Orlek::Tessaly {

// Places the fail popup's panel by where the rule broke, fills in the message, and turns its two
// button clicks into events. The event objects are fetched on enable and kept as plain pointers
// for the click handlers.
bool UIFailPopup::PanelHeight(FailLocation failLocation, float& y) {
    switch (failLocation) {
        case FailLocation::OriginalBank:
            y = 160.0f;
            return true;
        case FailLocation::OnBoat:
            y = 460.0f;
            return true;
        case FailLocation::DestinationBank:
            y = -40.0f;
            return true;
    }
    // Reached only by a value outside the listed cases; y is then left untouched.
    return false;
}

void UIFailPopup::OnEnable() {
    resetLevelEvent = Core::Event::EventManager::GetEventObject<ResetLevelEvent>();
    undoTurnEvent = Core::Event::EventManager::GetEventObject<UndoTurnEvent>();
}

void UIFailPopup::UpdatePopupBeforeShowing(FailLocation failLocation,
                                           const std::string& failDescription) {
    float y = 0.0f;
    // PanelHeight is asked only when the panel exists, and on false the panel stays where it was.
    if (Engine::RectTransform* panel = bgTransform.Get();
        panel != nullptr && PanelHeight(failLocation, y)) {
        panel->SetAnchoredPosition({0.0f, y});
    }
    if (Engine::Text* text = descText.Get()) {
        text->SetText(failDescription);
    }
}

void UIFailPopup::OnUndoClicked() {
    // Fetches the event here if a click comes before OnEnable has stored it.
    if (undoTurnEvent == nullptr) {
        undoTurnEvent = Core::Event::EventManager::GetEventObject<UndoTurnEvent>();
    }
    undoTurnEvent->Invoke();
}

void UIFailPopup::OnResetClicked() {
    if (resetLevelEvent == nullptr) {
        resetLevelEvent = Core::Event::EventManager::GetEventObject<ResetLevelEvent>();
    }
    resetLevelEvent->Invoke(ResetCallLocation::FromFailPopup);
}

}  // namespace Orlek::Tessaly
