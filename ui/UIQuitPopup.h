// The small "quit?" question that Esc (or a phone's back key) asks on the bare game screen.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "ui/UIPopupBase.h"

namespace Orlek::Tessaly {

/// Quit ends the game; Stay, a tap outside or Esc again closes the question.
class UIQuitPopup : public UIPopupBase {
public:
    Engine::Ref<Engine::Button> quitButton;
    Engine::Ref<Engine::Button> stayButton;

    void Start() override;
};

}  // namespace Orlek::Tessaly
