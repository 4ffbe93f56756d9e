// Rules popup.
#include "ui/UIRulesPopup.h"

namespace Orlek::Tessaly {

void UIRulesPopup::InitData(const std::string& rules) {
    shownRules = rules;
    if (Engine::Text* text = rulesText.Get()) {
        text->SetText(rules);
    }
}

}  // namespace Orlek::Tessaly
