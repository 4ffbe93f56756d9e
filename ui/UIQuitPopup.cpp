// Quit question.
#include "ui/UIQuitPopup.h"

#include "engine/Runtime.h"

namespace Orlek::Tessaly {

void UIQuitPopup::Start() {
    if (Engine::Button* quit = quitButton.Get()) {
        quit->onClick.AddListener(this, [] { Engine::Runtime::Current().RequestQuit(); });
    }
    if (Engine::Button* stay = stayButton.Get()) {
        stay->onClick.AddListener(this, [this] { Hide(); });
    }
}

}  // namespace Orlek::Tessaly
