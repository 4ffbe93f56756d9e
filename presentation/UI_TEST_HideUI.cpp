// Hide-the-interface test aid.
#include "presentation/UI_TEST_HideUI.h"

namespace Orlek::Tessaly {

// Flips a list of objects between active and inactive on each click, starting from the state of
// the first one.
void UI_TEST_HideUI::Start() {
    const Engine::GameObject* first = hideObjects.empty() ? nullptr : hideObjects.front().Get();
    isHiding = first != nullptr && first->activeInHierarchy();
}

void UI_TEST_HideUI::OnHideClick() {
    if (hideObjects.empty()) {
        return;  // a content error: nothing to hide
    }
    // True means shown: every object gets this one state, even if the list was mixed.
    isHiding = !isHiding;
    for (Engine::Ref<Engine::GameObject>& object : hideObjects) {
        if (Engine::GameObject* o = object.Get()) {
            o->SetActive(isHiding);
        }
    }
}

}  // namespace Orlek::Tessaly
