// Minimal HUD: the notice goes to the guide notice; the widgets come with the full UI.
#include "ui/UIHUD.h"

#include "ui/UIGuideNotice.h"

namespace Orlek::Tessaly {

void UIHUD::Init(const std::string& /*title*/, const std::string& /*objective*/,
                 bool /*showSkipBtn*/) {
    SetNormalMode(true);
}

void UIHUD::ShowNotice(const std::string& text) {
    if (guideNotice) {
        guideNotice->ShowNotice(text);
    }
}

}  // namespace Orlek::Tessaly
