// The house adverts invite the player to casts of the game itself; the card is drawn over
// everything, the banner just above the game's own canvases.
#include "scenes/HouseAdScreenBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "scenes/UiBuilder.h"
#include "services/ads/house/HouseAdScreen.h"

namespace Orlek::Tessaly {

using namespace Orlek::Engine;
using UiBuilder::ChildBox;

namespace {

// The larger number keeps the full-screen card above the banner when both show. Both also have to
// stay above the sorting order of the scene's other canvases.
constexpr int kBannerSortingOrder = 900;
constexpr int kOverlaySortingOrder = 1000;

// Hands the pieces that change to the screen by pointer: title, picture, line, countdown, close
// button and root. The texts start empty and the canvas ends switched off, so building it shows
// nothing yet.
void BuildOverlay(Scene& scene, Ads::HouseAdScreen& screen) {
    RectTransform* root = UiBuilder::CanvasRoot(scene, "AdOverlay", kOverlaySortingOrder);
    // A full-screen backdrop that keeps every tap away from the game while the advert is up.
    auto* backdrop = root->gameObject()->AddComponent<Image>();
    backdrop->color = Color{0.08f, 0.06f, 0.14f, 1.0f};
    // No listener is attached: the button is here to take the tap, not to act on it.
    root->gameObject()->AddComponent<Button>();

    RectTransform* card = ChildBox(scene, "Card", root->transform(), 0, 60, 900, 1200);
    UiBuilder::AddPicture(card, "art/popup_panel.svg");
    UiBuilder::AddText(ChildBox(scene, "Sponsor", card->transform(), 0, 520, 700, 60),
                       "A house advert", 34.0f, UiBuilder::kPlum);
    screen.cardTitle =
        UiBuilder::AddText(ChildBox(scene, "Title", card->transform(), 0, 420, 780, 110), "", 70.0f,
                           UiBuilder::kPlum, UiBuilder::kTitleFont);
    Image* art = UiBuilder::AddPicture(ChildBox(scene, "Art", card->transform(), 0, 20, 640, 640),
                                       "art/preview_robbers.svg");
    art->preserveAspect = true;
    screen.cardArt = art;
    screen.cardLine = UiBuilder::AddText(
        ChildBox(scene, "Line", card->transform(), 0, -400, 780, 160), "", 44.0f, UiBuilder::kPlum);

    // The countdown and the close button hang from the root, not from the card. The card is 1200
    // high around y 60, so it ends at -540, and the countdown around -680 sits clear below it.
    screen.countdown =
        UiBuilder::AddText(ChildBox(scene, "Countdown", root->transform(), 0, -680, 900, 90), "",
                           52.0f, Color::White(), UiBuilder::kTitleFont);
    Button* close =
        UiBuilder::AddButton(ChildBox(scene, "CloseButton", root->transform(), 410, 720, 130, 130),
                             "art/button_orange.svg", "art/icon_close.svg");
    // The listener copies this pointer, so it does not depend on the function's parameter, but the
    // screen component must live as long as the button can be pressed.
    Ads::HouseAdScreen* owner = &screen;
    close->onClick.AddListener(owner, [owner] { owner->OnCloseClicked(); });
    screen.closeButton = close->gameObject();
    // Switched off by itself as well as through the root, so showing the overlay does not yet show
    // the button.
    close->gameObject()->SetActive(false);
    screen.overlay = root->gameObject();
    root->gameObject()->SetActive(false);

    screen.cards = {
        {"Robbers on the run", "Robbers and their bags of money.\nWho trusts whom?",
         UiBuilder::Art("art/preview_robbers.svg")},
        {"Prisoners and cops", "Never leave a cop outnumbered.\nCan you ferry them all?",
         UiBuilder::Art("art/preview_cops.svg")},
        {"Six rivals", "A1 to A6 will not share a bank.\nThe hardest crossings yet.",
         UiBuilder::Art("art/preview_rivals.svg")},
        {"The cat", "Someone has to mind the cat.\nNew levels inside.",
         UiBuilder::Art("art/preview_cat.svg")},
    };
}

void BuildBanner(Scene& scene, Ads::HouseAdScreen& screen) {
    RectTransform* root = UiBuilder::CanvasRoot(scene, "BannerAd", kBannerSortingOrder);
    // The strip itself is laid out where the service says; the canvas lets taps through.
    // Taps go through to the game until the HUD makes room for the strip.
    RectTransform* strip = ChildBox(scene, "Strip", root->transform(), 0, 0, 1080, 120);
    auto* background = strip->gameObject()->AddComponent<Image>();
    background->color = Color{0.5f, 0.5f, 0.5f, 1.0f};
    background->raycastTarget = false;
    // The picture spans x -495 to -385 and the text -360 to 500, so they do not overlap and both
    // stay within the strip's -540 to 540.
    UiBuilder::AddPicture(ChildBox(scene, "Art", strip->transform(), -440, 0, 110, 110),
                          "art/preview_kids.svg")
        ->preserveAspect = true;
    UiBuilder::AddText(ChildBox(scene, "Line", strip->transform(), 70, 0, 860, 110),
                       "Forty river puzzles. Can you cross them all?", 36.0f, Color::White());
    screen.banner = root->gameObject();
    screen.bannerBox = strip;
    screen.bannerBackground = background;
    root->gameObject()->SetActive(false);
}

}  // namespace

// The component is made first because both builders write their pointers into it. It has an object
// of its own, outside the two canvases, so switching them off leaves it active.
void BuildHouseAdScreen(Scene& scene) {
    auto* screen = scene.CreateGameObject("HouseAds")->AddComponent<Ads::HouseAdScreen>();
    BuildBanner(scene, *screen);
    BuildOverlay(scene, *screen);
}

}  // namespace Orlek::Tessaly
