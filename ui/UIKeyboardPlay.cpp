// Keyboard play: every key ends in a tap on a control, so a key does exactly what the control
// does, including being refused where a tap would be.
#include "ui/UIKeyboardPlay.h"

#include <algorithm>
#include <string_view>

#include "engine/Runtime.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/TapTargets.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "ui/UIPopupBase.h"

namespace Orlek::Tessaly {

using namespace Orlek::Engine;

namespace {

// The first active object named `name` at or below `root`.
GameObject* FindActive(GameObject& root, std::string_view name) {
    if (!root.activeInHierarchy()) {
        return nullptr;
    }
    if (root.name() == name) {
        return &root;
    }
    for (Transform* child : root.transform()->children()) {
        if (GameObject* found = FindActive(*child->gameObject(), name)) {
            return found;
        }
    }
    return nullptr;
}

// Popups are siblings on their canvases; canvases later in the scene draw later, as do later
// siblings.
std::vector<std::size_t> DrawPath(const Transform* t) {
    std::vector<std::size_t> path;
    for (; t != nullptr; t = t->parent()) {
        path.push_back(t->GetSiblingIndex());
    }
    std::reverse(path.begin(), path.end());
    return path;
}

bool OnScreen(Vector2 point) {
    return point.x >= 0.0f && point.y >= 0.0f && point.x < static_cast<float>(Screen::width()) &&
           point.y < static_cast<float>(Screen::height());
}

// What a finger could tap now: active, on the screen (a panel parked off the edge is out of
// reach though nothing covers it), and not covered by something else.
bool Reachable(GameObject* target) {
    Rect rect;
    return target != nullptr && target->activeInHierarchy() && ScreenRectOf(*target, rect) &&
           OnScreen(rect.center()) && TapReceiverAt(rect.center()) == target;
}

// What the focus goes over: the reachable tap targets less the layers over the whole screen (a
// popup's tap-to-close background), which Esc closes anyway.
std::vector<GameObject*> FocusTargets() {
    std::vector<GameObject*> targets = TapTargets();
    const float screenWidth = static_cast<float>(Screen::width());
    const float screenHeight = static_cast<float>(Screen::height());
    std::erase_if(targets, [&](GameObject* target) {
        Rect rect;
        return !ScreenRectOf(*target, rect) || !OnScreen(rect.center()) ||
               (rect.width >= screenWidth && rect.height >= screenHeight);
    });
    return targets;
}

}  // namespace

UIPopupBase* TopPopup() {
    UIPopupBase* top = nullptr;
    std::vector<std::size_t> topPath;
    size_t topScene = 0;
    const std::vector<Scene*> scenes = Runtime::Current().scenes().loadedScenes();
    for (UIPopupBase* popup : UIPopupBase::All()) {
        // Only a modal popup is in the way: it dims the game behind it. (The rewarded offer
        // is a side panel that is always there.)
        const Engine::GameObject* dim = popup->background.Get();
        if (popup->gameObject() == nullptr || !popup->IsShowing() || dim == nullptr ||
            !dim->activeInHierarchy()) {
            continue;
        }
        const auto scene = std::find(scenes.begin(), scenes.end(), popup->gameObject()->scene());
        if (scene == scenes.end()) {
            continue;
        }
        const auto sceneIndex = static_cast<size_t>(scene - scenes.begin());
        std::vector<std::size_t> path = DrawPath(popup->transform());
        // Equal paths in two scenes: the earlier scene's popup wins, as it is found first.
        if (top == nullptr || path > topPath || (path == topPath && sceneIndex < topScene)) {
            top = popup;
            topPath = std::move(path);
            topScene = sceneIndex;
        }
    }
    return top;
}

bool UIKeyboardPlay::Press(GameObject* target) {
    if (!Reachable(target)) {
        return false;
    }
    TapObject(*target);
    return true;
}

bool UIKeyboardPlay::Back() {
    for (const Overlay& overlay : overlays) {
        if (GameObject* root = overlay.root.Get(); root != nullptr && root->activeInHierarchy()) {
            Press(FindActive(*root, overlay.dismiss));
            return true;
        }
    }
    if (UIPopupBase* top = TopPopup()) {
        if (top->IsOpening()) {
            return true;
        }
        if (top->HasTapToClose()) {
            top->Hide();
            return true;
        }
        // A popup without tap-to-close closes only through its own close button, if it has
        // one; the fail and success popups want an answer.
        return Press(FindActive(*top->gameObject(), "CloseButton"));
    }
    // On the game screen Esc first puts the focus away (so that Enter rows again), then asks.
    if (focused_) {
        focused_ = nullptr;
        return true;
    }
    if (UIPopupBase* quit = quitPopup.Get()) {
        quit->Show(true);
        quit->BringToFront();
        return true;
    }
    return false;
}

void UIKeyboardPlay::MoveFocus(const KeyEvent& event) {
    const std::vector<GameObject*> targets = FocusTargets();
    if (targets.empty()) {
        focused_ = nullptr;
        return;
    }
    GameObject* current = focused_.Get();
    const auto at = std::find(targets.begin(), targets.end(), current);
    if (at == targets.end()) {
        // The first press shows the focus; Shift+Tab starts from the end.
        focused_ = event.key == Key::Tab && event.shift ? targets.back() : targets.front();
        return;
    }
    const auto index = static_cast<size_t>(at - targets.begin());
    const size_t n = targets.size();
    GameObject* next = nullptr;
    switch (event.key) {
        case Key::Tab:
            next = targets[event.shift ? (index + n - 1) % n : (index + 1) % n];
            break;
        case Key::Left:
            next = NearestInDirection(targets, *current, {-1.0f, 0.0f});
            break;
        case Key::Right:
            next = NearestInDirection(targets, *current, {1.0f, 0.0f});
            break;
        case Key::Up:
            next = NearestInDirection(targets, *current, {0.0f, 1.0f});
            break;
        case Key::Down:
            next = NearestInDirection(targets, *current, {0.0f, -1.0f});
            break;
        default:
            break;
    }
    if (next != nullptr) {
        focused_ = next;
    }
}

bool UIKeyboardPlay::OnKey(const KeyEvent& event) {
    switch (event.key) {
        case Key::Escape:
        case Key::Back:
            return Back();
        case Key::Enter:
            if (Press(focused_.Get())) {
                return true;
            }
            return TopPopup() == nullptr && Press(goButton.Get());
        case Key::Space:
            // Space is the rowing key, so that it rows whichever character has the focus;
            // over a popup it presses the focused button.
            if (TopPopup() == nullptr) {
                return Press(goButton.Get());
            }
            return Press(focused_.Get());
        case Key::Z:
            if (UIPopupBase* top = TopPopup()) {
                return Press(FindActive(*top->gameObject(), "UndoButton"));
            }
            return false;
        case Key::R:
            if (UIPopupBase* top = TopPopup()) {
                return Press(FindActive(*top->gameObject(), "ResetButton"));
            }
            return Press(resetButton.Get());
        case Key::Tab:
        case Key::Left:
        case Key::Right:
        case Key::Up:
        case Key::Down:
            MoveFocus(event);
            return true;
    }
    return false;
}

bool UIKeyboardPlay::CoversTheScreen(const GameObject& target) {
    // A popup's dimming that closes it, a tap anywhere to go on: a ring goes round outside
    // what it rings, here beyond every edge of the screen.
    Rect rect;
    const Vector2 screen = Runtime::Current().canvasDesignSize();
    return ScreenRectOf(target, rect) && rect.x <= 0.0f && rect.y <= 0.0f &&
           rect.max().x >= screen.x && rect.max().y >= screen.y;
}

void UIKeyboardPlay::Place(RectTransform* ring, GameObject* target) {
    if (ring == nullptr) {
        return;
    }
    Rect rect;
    if (target == nullptr || !target->activeInHierarchy() || !ScreenRectOf(*target, rect)) {
        ring->gameObject()->SetActive(false);
        return;
    }
    constexpr float kMargin = 10.0f;
    ring->SetAnchorMin({0.0f, 0.0f});
    ring->SetAnchorMax({0.0f, 0.0f});
    ring->SetSizeDelta({rect.width + 2.0f * kMargin, rect.height + 2.0f * kMargin});
    ring->SetAnchoredPosition(rect.center());
    ring->gameObject()->SetActive(true);
}

void UIKeyboardPlay::FollowPopups() {
    UIPopupBase* top = TopPopup();
    // A popup still open keeps its place; those closed since (several at once when a popup
    // closes the ones under it) hand back the focus the lowest of them covered.
    const auto stillOpen = [](const Opened& o) {
        const UIPopupBase* popup = o.popup.Get();
        const GameObject* dim = popup != nullptr ? popup->background.Get() : nullptr;
        return popup != nullptr && popup->IsShowing() && dim != nullptr && dim->activeInHierarchy();
    };
    const auto closed = std::find_if_not(opened_.begin(), opened_.end(), stillOpen);
    if (closed != opened_.end()) {
        // Only when the player uses the keys: the focus showed when the popup opened, or
        // they moved it over the popup's buttons.
        const bool keyed = closed->keyed || focused_;
        GameObject* back = closed->focus.Get();
        opened_.erase(closed, opened_.end());
        if (keyed) {
            // A popup opened in the same frame covers the control; it is handed on below.
            if (back == nullptr || (!Reachable(back) && top == nullptr)) {
                const std::vector<GameObject*> targets = FocusTargets();
                back = targets.empty() ? nullptr : targets.front();
            }
            focused_ = back;
        } else {
            focused_ = nullptr;
        }
    }
    if (top != nullptr && (opened_.empty() || opened_.back().popup.Get() != top)) {
        opened_.push_back({top, focused_, focused_ != nullptr});
    }
}

void UIKeyboardPlay::LateUpdate() {
    FollowPopups();
    // A focus that a tap can no longer reach (covered by a popup, hidden) is dropped.
    GameObject* focus = focused_.Get();
    if (focus != nullptr && !Reachable(focus)) {
        focused_ = nullptr;
        focus = nullptr;
    }
    Place(focusRing.Get(), focus);
    const std::optional<Vector2> hover = HoverPosition();
    GameObject* hovered = hover ? TapReceiverAt(*hover) : nullptr;
    if (hovered != nullptr && CoversTheScreen(*hovered)) {
        hovered = nullptr;  // its ring would lie wholly off the screen
    }
    Place(hoverRing.Get(), hovered == focus ? nullptr : hovered);
}

}  // namespace Orlek::Tessaly
