// Playing with the keyboard, and showing what the mouse is over: Esc closes the top popup, puts
// the focus away, or asks whether to quit, Enter presses the focused control (rows when none has
// the focus), Space rows (presses the focused button over a popup), Z undoes a failed crossing, R
// resets, Tab and the arrows move a visible focus over what can be tapped. A popup that closes
// gives the focus back to the control that had it when the popup opened.
#pragma once

#include <string>
#include <vector>

#include "engine/input/KeyInput.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Orlek::Tessaly {

class UIPopupBase;

/// Keys go to the same controls a tap would reach, so they follow the same rules.
class UIKeyboardPlay : public Engine::Component, public Engine::IKeyHandler {
public:
    Engine::Ref<Engine::RectTransform> focusRing;  ///< drawn round the focused control
    Engine::Ref<Engine::RectTransform> hoverRing;  ///< drawn round what a click would hit
    Engine::Ref<Engine::GameObject> goButton;      ///< the HUD's Go
    Engine::Ref<Engine::GameObject> resetButton;   ///< the HUD's reset
    Engine::Ref<UIPopupBase> quitPopup;            ///< asked on Esc with no popup open

    /// A full-screen layer drawn over the popups that is no popup (a house advert, the review
    /// card): while it shows, Esc presses its `dismiss` button (when a tap could) and nothing
    /// under it hears Esc.
    struct Overlay {
        Engine::Ref<Engine::GameObject> root;
        std::string dismiss;
    };
    std::vector<Overlay> overlays;  ///< topmost first

    bool OnKey(const Engine::KeyEvent& event) override;
    void LateUpdate() override;

    /// The control with the keyboard focus, or nullptr while none shows.
    Engine::GameObject* focused() const { return focused_.Get(); }

private:
    /// Remembers what had the focus when a popup opens and gives it back when it closes.
    void FollowPopups();
    bool Back();
    void MoveFocus(const Engine::KeyEvent& event);
    /// Taps `target` when a tap would reach it now; false otherwise.
    static bool Press(Engine::GameObject* target);
    static void Place(Engine::RectTransform* ring, Engine::GameObject* target);
    /// Whether `target` spreads over the whole screen, so that no ring round it can show.
    static bool CoversTheScreen(const Engine::GameObject& target);

    Engine::Ref<Engine::GameObject> focused_;
    /// The modal popups opened over one another, bottom first, each with the focus it covered.
    struct Opened {
        Engine::Ref<UIPopupBase> popup;
        Engine::Ref<Engine::GameObject> focus;
        bool keyed = false;  ///< the focus showed when it opened
    };
    std::vector<Opened> opened_;
};

/// The modal popup drawn on top of the others among those showing, or nullptr.
UIPopupBase* TopPopup();

}  // namespace Orlek::Tessaly
