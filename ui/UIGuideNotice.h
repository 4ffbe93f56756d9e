// The HUD's floating notice text.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Orlek::Tessaly {

/// A short text that rises from the screen centre and fades.
/// The operations the level controller calls are virtual so that tests can record them.
class UIGuideNotice : public Engine::Component {
public:
    /// Shows `noticeText` from the centre of the screen, rising over 3 s.
    virtual void ShowNotice(const std::string& /*noticeText*/) {}
};

}  // namespace Orlek::Tessaly
