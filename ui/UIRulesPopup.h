// The rules popup: the level's rules text, filled once per scene.
#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "ui/UIPopupBase.h"

namespace Orlek::Tessaly {

/// Rules popup.
class UIRulesPopup : public UIPopupBase, public RulesScreen {
public:
    Engine::Ref<Engine::Text> rulesText;  ///< where the rules are shown; may be absent

    /// Sets the rules text.
    void InitData(const std::string& rules) override;
    bool IsInitiated() const override { return isInitiated; }
    void SetIsInitiated(bool value) override { isInitiated = value; }
    /// The rules last set.
    const std::string& RulesText() const { return shownRules; }

protected:
    std::string shownRules;
    bool isInitiated = false;
};

}  // namespace Orlek::Tessaly
