// Speech bubble: choose the variant, then sit at (0, positionY).
#include "ui/BubbleTop.h"

namespace Orlek::Tessaly {

// Fills in and reveals one variant of the bubble, then places it. Each widget is looked up through
// its ref and skipped when absent, so a bubble lacking one is still positioned.
void BubbleTop::Show(const std::string& str) {
    if (str.empty()) {
        if (Engine::GameObject* image = objectImage.Get()) {
            image->SetActive(true);
        }
    } else {
        if (Engine::Text* text = textValue.Get()) {
            text->SetText(str);
        }
        if (Engine::GameObject* text = objectText.Get()) {
            text->SetActive(true);
        }
    }
    if (Engine::RectTransform* rt = rectTrans.Get()) {
        rt->SetAnchoredPosition({0.0f, positionY});
    }
}

}  // namespace Orlek::Tessaly
