// Fail popup: keeps what it was told and turns its two buttons into events.
#include "ui/UIFailPopup.h"

#include "core/event/EventManager.h"
#include "play/PlayEvents.h"

namespace Orlek::Tessaly {

void UIFailPopup::UpdatePopupBeforeShowing(FailLocation /*failLocation*/,
                                           const std::string& /*failDescription*/) {}

void UIFailPopup::OnUndoClicked() {
    Core::Event::EventManager::GetEventObject<UndoTurnEvent>()->Invoke();
}

void UIFailPopup::OnResetClicked() {
    Core::Event::EventManager::GetEventObject<ResetLevelEvent>()->Invoke(
        ResetCallLocation::FromFailPopup);
}

}  // namespace Orlek::Tessaly
