// The review card: five stars and a button to the store page, over the game and its popups.
#include "scenes/ReviewCardBuilder.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "scenes/UiBuilder.h"
#include "services/review/local/ReviewCardScreen.h"

namespace Orlek::Tessaly {

using namespace Orlek::Engine;
using UiBuilder::ChildBox;

namespace {
// Builds a dimmed full-screen card with five stars and two buttons that report to a
// ReviewCardScreen. The screen component sits on a root object of its own, so switching the card
// off leaves the component active. The card is handed to the screen and starts hidden.
constexpr int kReviewSortingOrder = 950;
}  // namespace

void BuildReviewCard(Scene& scene) {
    auto* screen = scene.CreateGameObject("ReviewCards")->AddComponent<ReviewCardScreen>();
    RectTransform* root = UiBuilder::CanvasRoot(scene, "ReviewCard", kReviewSortingOrder);
    root->gameObject()->AddComponent<Image>()->sprite = UiBuilder::Art("art/dim.svg");
    root->gameObject()->AddComponent<Button>();  // keeps taps off the game
    RectTransform* panel = ChildBox(scene, "Panel", root->transform(), 0, 0, 860, 640);
    UiBuilder::AddPicture(panel, "art/popup_panel_small.svg");
    UiBuilder::AddText(ChildBox(scene, "Title", panel->transform(), 0, 210, 760, 100),
                       "Enjoying Tessaly?", 60.0f, UiBuilder::kPlum, UiBuilder::kTitleFont);
    UiBuilder::AddText(ChildBox(scene, "Line", panel->transform(), 0, 120, 760, 80),
                       "Tell other puzzlers with a rating.", 40.0f, UiBuilder::kPlum);
    RectTransform* stars = ChildBox(scene, "Stars", panel->transform(), 0, 10, 700, 120);
    // Star offsets are centred on the row: i = 0 gives -260, i = 2 gives 0 and i = 4 gives 260. A
    // step of 130 with stars 110 wide leaves gaps of 20.
    for (int i = 0; i < 5; ++i) {
        UiBuilder::AddPicture(ChildBox(scene, "Star" + std::to_string(i + 1), stars->transform(),
                                       (static_cast<float>(i) - 2.0f) * 130.0f, 0, 110, 110),
                              "art/star.svg");
    }
    // The two buttons are 380 wide and their offsets, 190 and -190, are 380 apart, so they meet
    // without overlapping. Changing the width means changing both offsets.
    Button* rate =
        UiBuilder::AddButton(ChildBox(scene, "RateButton", panel->transform(), 190, -170, 380, 127),
                             "art/button_wide_green.svg", "art/star.svg", "Rate", 46.0f);
    Button* notNow = UiBuilder::AddButton(
        ChildBox(scene, "NotNowButton", panel->transform(), -190, -170, 380, 127),
        "art/button_wide_blue.svg", "", "Not now", 46.0f);
    rate->onClick.AddListener(screen, [screen] { screen->OnRateClicked(); });
    notNow->onClick.AddListener(screen, [screen] { screen->OnNotNowClicked(); });
    // The screen gets the canvas root, not the panel, so that the dimming and the tap blocker go
    // on and off with the card.
    screen->card = root->gameObject();
    root->gameObject()->SetActive(false);
}

}  // namespace Orlek::Tessaly
