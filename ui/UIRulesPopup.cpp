// Rules popup.
#include "ui/UIRulesPopup.h"

namespace Orlek::Tessaly {

void UIRulesPopup::InitData(const std::string& rules) {
    rulesText = rules;
    if (Engine::Text* text = txtRules.Get()) {
        text->SetText(rules);
    }
}

}  // namespace Orlek::Tessaly
