// The first-level tutorial: a dimming layer in the world (so the lifted rower can stand over
// it), and an interface canvas over the HUD with the arrows, texts, highlight and tap control.
#include <string>

#include "data/store/GameData.h"
#include "engine/anim/Animator.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "presentation/UISafeArea.h"
#include "presentation/WorldDrawOrder.h"
#include "scenes/GameSceneParts.h"
#include "scenes/UiBuilder.h"
#include "ui/UIAnimatorPulse.h"
#include "ui/UIHUD.h"
#include "ui/UITutorialPopup.h"

namespace Orlek::Tessaly {

using namespace Orlek::Engine;
using UiBuilder::Edge;

namespace {

// An arrow that bobs while the tutorial's animator is in `state`.
void Arrow(Scene& scene, Transform* parent, Animator* animator, const std::string& state, float dx,
           float dy, float angle) {
    RectTransform* box = UiBuilder::ChildBox(scene, "Arrow", parent, dx, dy, 140, 180);
    UiBuilder::AddPicture(box, "art/arrow_down.svg");
    // The picture is the same for every arrow, so direction comes only from this rotation: 0
    // leaves the art as drawn, and the Go step passes -90 to turn it.
    box->transform()->SetLocalRotation(angle);
    auto* pulse = box->gameObject()->AddComponent<UIAnimatorPulse>();
    // All the arrows share one animator and differ only in the state they list, so a single state
    // change on it moves the pulse from one arrow to another.
    pulse->animator = animator;
    pulse->pulsingStates = {state};
    pulse->pulseScale = 1.15f;
}

// A cream panel with the step's words.
void Caption(Scene& scene, Transform* parent, float dy, const std::string& words) {
    RectTransform* panel = UiBuilder::ChildBox(scene, "Panel", parent, 0, dy, 900, 190);
    UiBuilder::AddPicture(panel, "art/popup_panel_small.svg");
    // The text is a child of the panel and moves with it. Its 840 by 170 box inside the 900 by 190
    // panel leaves a margin of 30 at the sides and 10 above and below, so longer words need both
    // boxes enlarged.
    Text* text =
        UiBuilder::AddText(UiBuilder::ChildBox(scene, "Text", panel->transform(), 0, 0, 840, 170),
                           words, 40.0f, UiBuilder::kPlum);
    text->lineSpacing = 1.1f;
}

}  // namespace

// Call this once the world canvas and the HUD are in `parts`, because the links to the boat bar
// and the Go button are looked up here. Everything visible is built switched off, and the popup
// component receives pointers to turn the pieces on step by step.
void BuildTutorial(GameSceneParts& parts) {
    Scene& scene = parts.scene;

    // The world side: lifted characters sort over the dimming layer.
    GameObject* panelMain = scene.CreateGameObject("TutorialPanelMain");
    auto* group = panelMain->AddComponent<SortingGroup>();
    group->sortingOrder = WorldDrawOrder::kHighlighted;
    GameObject* dimObject = scene.CreateGameObject("BackgroundOpacity", panelMain->transform());
    auto* dim = dimObject->AddComponent<SpriteRenderer>();
    dim->sprite = UiBuilder::WorldArt("art/dim.svg");
    dim->sortingOrder = WorldDrawOrder::kTutorialDim;
    // Wide enough for the tallest and widest screens; it also keeps taps off the others.
    dimObject->transform()->SetLocalScale(Vector3{2400.0f / 64.0f, 2400.0f / 64.0f, 1.0f});
    // The collider sits on the scaled object, so the factor of 37.5 (2400 / 64) applies to it as
    // well as to the sprite.
    dimObject->AddComponent<BoxCollider2D>();
    // The dimming sprite and its collider hang below this object, so switching it off removes both
    // the shade and the tap blocking.
    panelMain->SetActive(false);

    // The interface side.
    RectTransform* canvas = UiBuilder::CanvasRoot(scene, "UITutorialPopup", 5);
    // The component lives on the canvas root, which stays active, and not on the overlay, which is
    // switched off below.
    auto* tutorial = canvas->gameObject()->AddComponent<UITutorialPopup>();
    // Reads its flag and takes its parent before the controller lays out the banks.
    tutorial->SetExecutionOrder(-20);
    auto* animator = canvas->gameObject()->AddComponent<Animator>();
    animator->SetState("Idle");
    RectTransform* overlay = UiBuilder::Stretch(scene, "Overlay", canvas->transform());
    overlay->gameObject()->AddComponent<UISafeArea>();

    RectTransform* character = UiBuilder::ScreenBox(scene, "PanelCharacter", overlay->transform(),
                                                    Edge::Centre, 540, 1000, 900, 400);
    Caption(scene, character->transform(), 100,
            "Tap the farmer to put him in the boat.\nOnly the farmer can row it across.");
    // The state name must be the one the popup sets on the animator, so both take it from the
    // popup's constant.
    Arrow(scene, character->transform(), animator,
          std::string(UITutorialPopup::AnimArrowDownCharacter), 0, -110, 0.0f);
    character->gameObject()->SetActive(false);

    // The highlight is a sibling of the capacity panel, not its child, so it has to be shown and
    // hidden separately.
    RectTransform* mask = UiBuilder::ScreenBox(scene, "ImageMaskBoatCapacity", overlay->transform(),
                                               Edge::Centre, 540, 960, 320, 110);
    UiBuilder::AddPicture(mask, "art/highlight.svg");
    mask->gameObject()->SetActive(false);

    RectTransform* capacity = UiBuilder::ScreenBox(scene, "PanelBoatCapacity", overlay->transform(),
                                                   Edge::Centre, 540, 700, 900, 400);
    Caption(scene, capacity->transform(), 100,
            "This bar shows how full the boat is.\nWhen it is full, nobody else fits in.");
    Arrow(scene, capacity->transform(), animator, std::string(UITutorialPopup::AnimArrowDownBoat),
          0, -110, 0.0f);
    capacity->gameObject()->SetActive(false);

    // This step is pinned to the bottom edge, unlike the two centred ones, as the Go button also
    // sits in the HUD's Bottom branch.
    RectTransform* cross = UiBuilder::ScreenBox(scene, "PanelCrossButton", overlay->transform(),
                                                Edge::Bottom, 540, 1600, 900, 400);
    Caption(scene, cross->transform(), 60, "Tap Go to row across the river.");
    Arrow(scene, cross->transform(), animator, std::string(UITutorialPopup::AnimArrowRight), 300,
          -120, -90.0f);
    cross->gameObject()->SetActive(false);

    // The full-screen tap ends the capacity step; it only catches taps while tappable.
    RectTransform* tapBox = UiBuilder::Stretch(scene, "TapFullscreen", overlay->transform());
    // With alpha 0 the image shows nothing, but it gives the button a surface to be tapped.
    Image* catcher = tapBox->gameObject()->AddComponent<Image>();
    catcher->color = Color{0.0f, 0.0f, 0.0f, 0.0f};
    Button* tap = tapBox->gameObject()->AddComponent<Button>();
    tap->SetInteractable(false);
    // The lambda holds a plain pointer to the popup. Button and popup belong to the same canvas
    // hierarchy, so removing the canvas takes both away.
    tap->onClick.AddListener(tutorial, [tutorial] { tutorial->FinishTutorial(); });
    RectTransform* tapText = UiBuilder::ScreenBox(scene, "TextTapFullScreen", overlay->transform(),
                                                  Edge::Bottom, 540, 1560, 900, 90);
    UiBuilder::AddText(tapText, "Tap anywhere to continue", 48.0f, Color::White());
    tapText->gameObject()->SetActive(false);
    // Showing a step takes two switches: the overlay and that step's own panel.
    overlay->gameObject()->SetActive(false);

    tutorial->userData = parts.data.userData;
    // The popup gets a plain pointer while `parts.data` keeps ownership, so the store must outlive
    // the popup.
    tutorial->preferences = parts.data.store.get();
    tutorial->panelMain = panelMain;
    tutorial->panelOverlay = overlay->gameObject();
    tutorial->panelCharacter = character->gameObject();
    tutorial->panelBoatCapacity = capacity->gameObject();
    tutorial->panelCrossButton = cross->gameObject();
    tutorial->backgroundOpacity = dimObject;
    tutorial->imageMaskBoatCapacity = mask->gameObject();
    tutorial->animTutorial = animator;
    tutorial->butTapFullscreen = tap;
    tutorial->textTapFullScreen = tapText->gameObject();
    // Without a world canvas the popup's boat bar link is left at its default.
    if (parts.worldCanvas != nullptr) {
        tutorial->transBoatCapacity = parts.worldCanvas->Find("BoatLoad");
    }
    if (Transform* hud = parts.hud != nullptr ? parts.hud->transform() : nullptr) {
        // The lookup goes by path, so renaming or moving any of these HUD objects skips both
        // assignments without an error.
        if (Transform* go = hud->Find("Bottom/BottomNormal/GoButton")) {
            tutorial->transGoButton = go;
            // The parent is recorded while the button is still in its HUD place, so that place
            // stays known if the button is moved later.
            tutorial->transGoButtonParent = go->parent();
        }
    }
    parts.tutorialPopup = tutorial;
}

}  // namespace Orlek::Tessaly
