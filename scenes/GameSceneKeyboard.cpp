// Keyboard and mouse play: the quit question, the focus and hover rings, and the component that
// turns keys into taps, for the game scene and every other scene a player meets.
#include <string>
#include <utility>

#include "engine/scene/GameObject.h"
#include "scenes/GameSceneParts.h"
#include "scenes/KeyboardPlayBuilder.h"
#include "scenes/UiBuilder.h"
#include "ui/UIHUD.h"
#include "ui/UIKeyboardPlay.h"
#include "ui/UIQuitPopup.h"
#include "ui/UISettings.h"

namespace Orlek::Tessaly {

using namespace Orlek::Engine;
using UiBuilder::ChildBox;

namespace {

// Adds keyboard and mouse play to a scene: a quit popup, two rings for the focused and the hovered
// control, and a UIKeyboardPlay that holds references to them. The main builder takes the HUD and
// the settings popup, either of which may be null; the game scene passes them from its parts,
// while BuildKeyboardPlayForScene finds them by searching the scene. Call it after those and the
// overlays are built, since their objects are looked up once, during the build.
constexpr int kFocusSortingOrder = 2000;

constexpr const char* kKeysHelp =
    "Keys: Tab or arrows move, Enter presses\n"
    "Space rows, Z undoes, R resets\n"
    "Esc closes, or asks to quit\n"
    "F11 fullscreen, Ctrl+Q quits";

// A frame of four bars round a box that the keyboard component moves and sizes.
RectTransform* Ring(Scene& scene, const std::string& name, Transform* canvas, Color color,
                    float thickness) {
    // The 100 by 100 size is only a start; the bars hang on the ring's edges and follow when it is
    // resized.
    RectTransform* ring = ChildBox(scene, name, canvas, 0, 0, 100, 100);
    struct Bar {
        const char* name;
        Vector2 anchorMin;
        Vector2 anchorMax;
        Vector2 size;
    };
    // Each bar is anchored to one whole edge, so a size of 0 along that edge means as long as the
    // ring. With a thickness of 8, the top bar spans the full width and is 8 high.
    const Bar bars[] = {{"Top", {0, 1}, {1, 1}, {0, thickness}},
                        {"Bottom", {0, 0}, {1, 0}, {0, thickness}},
                        {"Left", {0, 0}, {0, 1}, {thickness, 0}},
                        {"Right", {1, 0}, {1, 1}, {thickness, 0}}};
    for (const Bar& b : bars) {
        auto* bar =
            scene.CreateGameObject(b.name, ring->transform())->AddComponent<RectTransform>();
        bar->SetAnchorMin(b.anchorMin);
        bar->SetAnchorMax(b.anchorMax);
        bar->SetSizeDelta(b.size);
        bar->SetAnchoredPosition({0.0f, 0.0f});
        auto* image = bar->gameObject()->AddComponent<Image>();
        image->color = color;
        // The rings lie on the topmost canvas, so without this they would take the taps meant for
        // the control beneath.
        image->raycastTarget = false;
    }
    ring->gameObject()->SetActive(false);
    return ring;
}

// Canvas order 15 puts the question over the game's popups (10) and under the floating notice
// (20). The background is made before the popup's root, so it is drawn beneath it. Both start
// switched off.
UIQuitPopup* BuildQuitPopup(Scene& scene) {
    Transform* canvas = UiBuilder::CanvasRoot(scene, "QuitCanvas", 15)->transform();
    RectTransform* bg = UiBuilder::Stretch(scene, "UIQuitPopupBackground", canvas);
    bg->gameObject()->AddComponent<Image>()->sprite = UiBuilder::Art("art/dim.svg");
    RectTransform* root = UiBuilder::Stretch(scene, "UIQuitPopup", canvas);
    auto* popup = root->gameObject()->AddComponent<UIQuitPopup>();
    popup->background = bg->gameObject();
    popup->backgroundButton = bg->gameObject()->AddComponent<Button>();
    RectTransform* caption = UiBuilder::ScreenBox(scene, "TapToClose", bg->transform(),
                                                  UiBuilder::Edge::Centre, 540, 1310, 900, 70);
    UiBuilder::AddText(caption, "Tap anywhere to close", 40.0f, Color::White());
    popup->txtTapToCloseOnBackground = caption->gameObject();
    caption->gameObject()->SetActive(false);

    RectTransform* panel = ChildBox(scene, "Panel", root->transform(), 0, 100, 760, 420);
    UiBuilder::AddPicture(panel, "art/popup_panel_small.svg");
    UiBuilder::AddText(ChildBox(scene, "Message", panel->transform(), 0, 80, 640, 120),
                       "Quit the game?", 56.0f, UiBuilder::kPlum, UiBuilder::kTitleFont);
    popup->quitButton =
        UiBuilder::AddButton(ChildBox(scene, "QuitButton", panel->transform(), -170, -80, 300, 100),
                             "art/button_wide_orange.svg", "", "Quit", 46.0f);
    popup->stayButton =
        UiBuilder::AddButton(ChildBox(scene, "StayButton", panel->transform(), 170, -80, 300, 100),
                             "art/button_wide_green.svg", "", "Stay", 46.0f);
    bg->gameObject()->SetActive(false);
    root->gameObject()->SetActive(false);
    return popup;
}

// The keys, under the settings card where the player looks for how to play.
void AddKeysHelp(Scene& scene, UISettings& settings) {
    RectTransform* box = UiBuilder::ScreenBox(scene, "KeysHelp", settings.transform(),
                                              UiBuilder::Edge::Centre, 540, 1460, 1000, 230);
    Text* text = UiBuilder::AddText(box, kKeysHelp, 34.0f, Color::White());
    text->lineSpacing = 1.2f;
}

}  // namespace

// Either pointer may be null in a scene without that part: no settings popup means no help text,
// and no HUD leaves the Go and reset shortcuts without a button.
UIKeyboardPlay* BuildKeyboardPlay(Scene& scene, UIHUD* hud, UISettings* settings) {
    UIQuitPopup* quit = BuildQuitPopup(scene);
    // Over everything, popups, notices, the house advert and the review card included.
    Transform* canvas =
        UiBuilder::CanvasRoot(scene, "FocusCanvas", kFocusSortingOrder)->transform();
    auto* keyboard = canvas->gameObject()->AddComponent<UIKeyboardPlay>();
    keyboard->focusRing =
        Ring(scene, "FocusRing", canvas, Color::FromBytes(0xff, 0xd5, 0x4f), 8.0f);
    keyboard->hoverRing = Ring(scene, "HoverRing", canvas, Color{1.0f, 1.0f, 1.0f, 0.7f}, 4.0f);
    keyboard->quitPopup = quit;
    // The layers over the popups, topmost first: Esc closes an advert once it may close, and
    // puts the review card away.
    const std::pair<const char*, const char*> overlays[] = {{"AdOverlay", "CloseButton"},
                                                            {"ReviewCard", "NotNowButton"}};
    // The outer loop runs over the names, so the list keeps their order of priority whatever the
    // order of the scene's roots. A name with no matching root adds nothing.
    for (const auto& [name, dismiss] : overlays) {
        for (GameObject* root : scene.rootGameObjects()) {
            if (root->name() == name) {
                keyboard->overlays.push_back({root, dismiss});
            }
        }
    }
    if (settings != nullptr) {
        AddKeysHelp(scene, *settings);
    }
    if (hud != nullptr) {
        if (Button* go = hud->goButton.Get()) {
            keyboard->goButton = go->gameObject();
        }
        // The path must match the object names BuildGameHud gives its boxes; renaming one there
        // breaks this lookup.
        keyboard->resetButton = hud->gameObject()->FindChild("Bottom/BottomNormal/ResetButton");
    }
    return keyboard;
}

// Takes the first HUD and the first settings popup found among the roots. The search has to
// include inactive objects, because a built settings popup is left switched off.
UIKeyboardPlay* BuildKeyboardPlayForScene(Scene& scene) {
    UIHUD* hud = nullptr;
    UISettings* settings = nullptr;
    // Only this scene's objects: while it loads in the background the previous scene still
    // has its own HUD.
    for (GameObject* root : scene.rootGameObjects()) {
        if (hud == nullptr) {
            hud = root->GetComponentInChildren<UIHUD>(true);
        }
        if (settings == nullptr) {
            settings = root->GetComponentInChildren<UISettings>(true);
        }
    }
    return BuildKeyboardPlay(scene, hud, settings);
}

// Gives the quit popup's object, or null when the keyboard component holds no quit popup.
GameObject* QuitQuestion(const UIKeyboardPlay& keyboard) {
    UIPopupBase* quit = keyboard.quitPopup.Get();
    return quit != nullptr ? quit->gameObject() : nullptr;
}

void BuildKeyboardPlay(GameSceneParts& parts) {
    BuildKeyboardPlay(parts.scene, parts.hud, parts.settingsPopup);
}

}  // namespace Orlek::Tessaly
