// Safe-area anchors.
#include "presentation/UISafeArea.h"

#include "data/Const.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"

namespace Orlek::Tessaly {

// Anchors the panel to the safe area as it awakes. The current area is first stored in
// Const::SafeArea if any part of it differs, and the anchors are then computed from that shared
// copy.
void UISafeArea::Awake() {
    Panel = GetComponent<Engine::RectTransform>();
    const Engine::Rect current = Engine::Screen::safeArea();
    const Const::Rect& shared = Const::SafeArea;
    if (shared.x != current.x || shared.y != current.y || shared.width != current.width ||
        shared.height != current.height) {
        Const::SafeArea = {current.x, current.y, current.width, current.height};
    }
    ApplySafeArea(
        {Const::SafeArea.x, Const::SafeArea.y, Const::SafeArea.width, Const::SafeArea.height});
}

void UISafeArea::ApplySafeArea(const Engine::Rect& r) {
    Engine::RectTransform* panel = Panel.Get();
    const auto w = static_cast<float>(Engine::Screen::width());
    const auto h = static_cast<float>(Engine::Screen::height());
    if (panel == nullptr || w <= 0.0f || h <= 0.0f) {
        return;
    }
    // Anchors are fractions of the screen: on one 2000 high, an area starting at 100 and 1800 high
    // gives 0.05 to 0.95.
    panel->SetAnchorMin({r.x / w, r.y / h});
    panel->SetAnchorMax({(r.x + r.width) / w, (r.y + r.height) / h});
}

}  // namespace Orlek::Tessaly
