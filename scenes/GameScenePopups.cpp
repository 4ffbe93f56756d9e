// The game scene's popups, each on its own dimming background, on a canvas over the HUD.
#include <string>

#include "data/GameSettingSO.h"
#include "data/store/GameData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "scenes/GameSceneParts.h"
#include "scenes/UiBuilder.h"
#include "ui/UIDailyReward.h"
#include "ui/UIFailPopup.h"
#include "ui/UILevelItem.h"
#include "ui/UILevelsPopup.h"
#include "ui/UINoAdsPopup.h"
#include "ui/UIRewardItem.h"
#include "ui/UIRulesPopup.h"
#include "ui/UIScrollGrid.h"
#include "ui/UISettings.h"
#include "ui/UIShowAdsGetHint.h"
#include "ui/UISkipPopup.h"
#include "ui/UISuccessPopup.h"
#include "ui/UISuggestRewardedPopup.h"
#include "ui/UITipsPopup.h"
#include "ui/UIViewAdsButton.h"

namespace Orlek::Tessaly {

using namespace Orlek::Engine;
using UiBuilder::ChildBox;

namespace {

// Builds the popup canvas and leaves a pointer to each popup in GameSceneParts for the later
// wiring. For a usual popup, MakePopup makes the root, card and component, the builder adds
// content and listeners, AddBackground slips a dimming layer underneath, and the root is switched
// off. The fail popup, the sliding offer and the no-video notice depart from that pattern.
// Builders run in a fixed order, because later ones copy parts set by earlier ones and later
// siblings are drawn on top. Child boxes are placed from their parent's centre with y up, screen
// boxes in design pixels with y down.
struct PopupFrame {
    GameObject* root = nullptr;      // the popup object (a box over the screen)
    RectTransform* panel = nullptr;  // the card
};

// A dimming background with its full-screen button and, when asked, the tap-to-close caption.
void AddBackground(Scene& scene, Transform* canvas, const std::string& popupName,
                   UIPopupBase& popup, bool withCaption) {
    // The background is a sibling of the popup, not a child, so it has to be switched on and off
    // separately; the popup gets a reference for that. Call this once the popup exists: if the
    // popup is child 3 of the canvas, the background takes place 3 and the popup moves to 4.
    RectTransform* bg = UiBuilder::Stretch(scene, popupName + "Background", canvas);
    // Drawn right under its popup.
    bg->transform()->SetSiblingIndex(popup.transform()->GetSiblingIndex());
    // A plain translucent fill: the same look as art/dim.svg stretched, without rasterising a
    // picture of the whole screen the first time a popup opens.
    auto* dim = bg->gameObject()->AddComponent<Image>();
    dim->color = Color{0.0f, 0.0f, 0.0f, 0.55f};
    popup.background = bg->gameObject();
    // The button is made with or without the caption, so the background field and its button are
    // set in both cases. Whether a tap there closes the popup is left to the popup's own code.
    popup.backgroundButton = bg->gameObject()->AddComponent<Button>();
    // Without a caption the popup's caption field stays unset. With one, the caption starts hidden
    // even when the background is shown, until something switches it on.
    if (withCaption) {
        // Just under the cards, clear of the HUD's bottom row.
        RectTransform* caption = UiBuilder::ScreenBox(scene, "TapToClose", bg->transform(),
                                                      UiBuilder::Edge::Centre, 540, 1310, 900, 70);
        UiBuilder::AddText(caption, "Tap anywhere to close", 40.0f, Color::White());
        popup.txtTapToCloseOnBackground = caption->gameObject();
        caption->gameObject()->SetActive(false);
    }
    bg->gameObject()->SetActive(false);
}

// Makes the screen-sized root, the card and the component T, and fills `frame` for the caller.
// `panelY` moves the card up from the middle of the screen. The root is left active, so each
// builder must switch it off itself when its content is done.
template <class T>
T* MakePopup(Scene& scene, Transform* canvas, const std::string& name, PopupFrame& frame,
             const std::string& panelArt, float panelWidth, float panelHeight, float panelY) {
    RectTransform* root = UiBuilder::Stretch(scene, name, canvas);
    frame.root = root->gameObject();
    frame.panel = ChildBox(scene, "Panel", root->transform(), 0, panelY, panelWidth, panelHeight);
    UiBuilder::AddPicture(frame.panel, panelArt);
    return root->gameObject()->AddComponent<T>();
}

// The ribbon over a card's top edge, with its title.
Text* Header(Scene& scene, RectTransform* panel, const std::string& title, float width = 640.0f) {
    // Children are placed from the card's centre, so half its height is its top edge. For a card
    // 560 high that is 280, and the ribbon's centre sits 20 lower, at 260. The ribbon's height
    // follows its width in the ratio 150 to 700: a width of 520 gives about 111, so the picture is
    // not distorted.
    const float top = panel->sizeDelta().y * 0.5f;
    RectTransform* ribbon =
        ChildBox(scene, "Header", panel->transform(), 0, top - 20, width, width * 150.0f / 700.0f);
    UiBuilder::AddPicture(ribbon, "art/popup_header.svg");
    return UiBuilder::AddText(ChildBox(scene, "Title", ribbon->transform(), 0, 8, width - 120, 110),
                              title, 54.0f, Color::White(), UiBuilder::kTitleFont);
}

// Makes an empty paragraph; the text is set later, by the popup or by the builder. `dy` counts up
// from the card's centre.
Text* Body(Scene& scene, RectTransform* panel, const std::string& name, float dy, float width,
           float height, float fontSize) {
    Text* t = UiBuilder::AddText(ChildBox(scene, name, panel->transform(), 0, dy, width, height),
                                 "", fontSize, UiBuilder::kPlum);
    t->lineSpacing = 1.15f;
    return t;
}

// The height is always a third of the width, so the wide art keeps its shape: 420 wide gives 140
// high, 480 gives 160.
Button* WideButton(Scene& scene, Transform* parent, const std::string& name, float dx, float dy,
                   const std::string& base, const std::string& icon, const std::string& caption,
                   float width = 380.0f) {
    return UiBuilder::AddButton(ChildBox(scene, name, parent, dx, dy, width, width / 3.0f), base,
                                icon, caption, 46.0f);
}

// The button's centre lies 40 in from the card's right and top edges. At 110 across it reaches 55
// from its centre, so it sticks out 15 past the corner on both sides. On the 860 by 640 settings
// card the centre is at (390, 280).
Button* CloseButton(Scene& scene, RectTransform* panel, UIPopupBase* popup) {
    const Vector2 size = panel->sizeDelta();
    Button* close = UiBuilder::AddButton(ChildBox(scene, "CloseButton", panel->transform(),
                                                  size.x * 0.5f - 40, size.y * 0.5f - 40, 110, 110),
                                         "art/button_orange.svg", "art/icon_close.svg");
    close->onClick.AddListener(popup, [popup] { popup->Hide(); });
    return close;
}

// The watch-advert button: bright with an advert ready, grey without.
UIViewAdsButton* ViewAdsButton(Scene& scene, Transform* parent, float dx, float dy, int keys) {
    // Only the look is set up here. The caller adds the click listener, because each popup has its
    // own answer to a watched advert.
    Button* button =
        WideButton(scene, parent, "ViewAdsButton", dx, dy, "art/button_wide_orange.svg",
                   "art/key_white.svg", "+" + std::to_string(keys) + " keys", 420.0f);
    auto* ads = button->gameObject()->AddComponent<UIViewAdsButton>();
    // The picture that changes is the one UiBuilder::AddButton put on the button's own object, so
    // the swap needs no second button.
    ads->imageBut = button->gameObject()->GetComponent<Image>();
    ads->spriteHasAds = UiBuilder::Art("art/button_wide_orange.svg");
    ads->spriteNoAds = UiBuilder::Art("art/button_wide_grey.svg");
    // The caption says which look is on: the offer, or that there is no video now.
    if (Transform* label = button->transform()->Find("Label")) {
        ads->panelHasAds = label->gameObject();
        RectTransform* none = ChildBox(scene, "NoAdsLabel", button->transform(), 30, 4, 300, 110);
        UiBuilder::AddText(none, "No video now", 40.0f, Color::White());
        ads->panelNoAds = none->gameObject();
        none->gameObject()->SetActive(false);
    }
    return ads;
}

// The price of a button that spends keys, on its right end: a key and the number.
void PriceTag(Scene& scene, Button* button, int keys) {
    // Placed from the button's own size, so the tag fits a button of any width. On the 480 by 160
    // demo button its centre is 182 to the right and 4.8 up, and it is 112 high. The number is
    // written once, at build time; nothing here refreshes it if the price changes later.
    RectTransform* box = button->GetComponent<RectTransform>();
    const Vector2 size = box->sizeDelta();
    RectTransform* tag = ChildBox(scene, "Price", box->transform(), size.x * 0.5f - 58.0f,
                                  size.y * 0.03f, 100.0f, size.y * 0.7f);
    UiBuilder::AddPicture(ChildBox(scene, "KeyIcon", tag->transform(), -22, 0, 48, 48),
                          "art/key.svg");
    UiBuilder::AddText(ChildBox(scene, "Cost", tag->transform(), 24, 0, 50, 70),
                       std::to_string(keys), 42.0f, Color::White(), UiBuilder::kTitleFont);
}

// Leaves out AddBackground, because the dimming layer is taken from `parts.failBackdrop`.
// BuildGameWorld must therefore run before the popups, or the popup gets a null background.
void BuildFailPopup(GameSceneParts& parts, Transform* canvas) {
    Scene& scene = parts.scene;
    PopupFrame f;
    auto* popup = MakePopup<UIFailPopup>(scene, canvas, "UIFailPopup", f,
                                         "art/popup_panel_small.svg", 860, 560, 160);
    // Its dimming layer is in the world (see the world builder); this invisible layer keeps
    // taps away from the river while the popup is up.
    RectTransform* blocker = UiBuilder::Stretch(scene, "Blocker", f.root->transform());
    // The card already exists, so a layer added now would lie over it and take the taps meant for
    // Undo and Reset. Moving it to first place puts it behind the card.
    blocker->transform()->SetAsFirstSibling();
    blocker->gameObject()->AddComponent<Image>()->color = Color::Clear();
    popup->backgroundButton = blocker->gameObject()->AddComponent<Button>();
    popup->background = parts.failBackdrop;
    popup->bgTransform = f.panel;
    Header(scene, f.panel, "Oops!", 520.0f);
    popup->descText = Body(scene, f.panel, "Description", 40, 760, 220, 48);
    Button* undo = WideButton(scene, f.panel->transform(), "UndoButton", -195, -170,
                              "art/button_wide_blue.svg", "art/icon_undo.svg", "Undo");
    Button* reset = WideButton(scene, f.panel->transform(), "ResetButton", 195, -170,
                               "art/button_wide_orange.svg", "art/icon_reset.svg", "Reset");
    undo->onClick.AddListener(popup, [popup] { popup->OnUndoClicked(); });
    reset->onClick.AddListener(popup, [popup] { popup->OnResetClicked(); });
    f.root->SetActive(false);
    parts.failPopup = popup;
}

// The title and the move status are kept as fields so that the popup can change their words for
// each result. `parts.showAdsGetHint` has to be set before this runs.
void BuildSuccessPopup(GameSceneParts& parts, Transform* canvas) {
    Scene& scene = parts.scene;
    PopupFrame f;
    auto* popup = MakePopup<UISuccessPopup>(scene, canvas, "UISuccessPopup", f,
                                            "art/popup_panel.svg", 900, 900, 20);
    popup->txtTitle = Header(scene, f.panel, "AWESOME !!!", 700.0f);
    // Three stars for the best title, one for the last; lit from the left.
    popup->starLit = UiBuilder::Art("art/star.svg");
    popup->starUnlit = UiBuilder::Art("art/star_empty.svg");
    // Offsets come out as -170, 0 and 170. The middle star is larger (170 against 140) and 20
    // higher. They are stored from left to right, so index 0 is the left star; lighting from the
    // left relies on that order.
    for (int i = 0; i < 3; ++i) {
        const float dx = (static_cast<float>(i) - 1.0f) * 170.0f;
        const float size = i == 1 ? 170.0f : 140.0f;
        Image* star = UiBuilder::AddPicture(
            ChildBox(scene, "Star" + std::to_string(i + 1), f.panel->transform(), dx,
                     i == 1 ? 250.0f : 230.0f, size, size),
            "art/star.svg");
        popup->stars.emplace_back(star);
    }
    popup->txtMoveStatus = Body(scene, f.panel, "MoveStatus", 50, 760, 200, 54);
    Button* replay = WideButton(scene, f.panel->transform(), "ReplayButton", -200, -150,
                                "art/button_wide_blue.svg", "art/icon_replay.svg", "Replay");
    Button* next = WideButton(scene, f.panel->transform(), "NextButton", 200, -150,
                              "art/button_wide_green.svg", "art/icon_next.svg", "Next");
    // With no settings loaded the reward reads 0 and the button says "+0 keys", instead of the
    // build failing on a null pointer.
    const int rewarded =
        parts.data.content.settings ? parts.data.content.settings->RewardedKeyNum() : 0;
    UIViewAdsButton* ads = ViewAdsButton(scene, f.panel->transform(), 0, -320, rewarded);
    popup->nextButton = next;
    // The ending, in the next button's place after the last level.
    RectTransform* allDone = ChildBox(scene, "AllDone", f.panel->transform(), 0, 0, 900, 900);
    UiBuilder::AddText(ChildBox(scene, "Message", allDone->transform(), 0, -40, 760, 60),
                       "Every level is done!", 42.0f, UiBuilder::kPlum, UiBuilder::kBoldFont);
    Button* levelsButton = WideButton(scene, allDone->transform(), "LevelsButton", 200, -150,
                                      "art/button_wide_green.svg", "art/icon_levels.svg", "Levels");
    levelsButton->onClick.AddListener(popup, [popup] { popup->OnLevelsBtnClicked(); });
    allDone->gameObject()->SetActive(false);
    // The popup holds both this group and the Next button, so it can swap them after the last
    // level. The group starts hidden, which leaves Next as the normal case.
    popup->allDone = allDone->gameObject();
    popup->viewAdsButton = ads;
    popup->uiShowAdsGetHint = parts.showAdsGetHint;
    replay->onClick.AddListener(popup, [popup] { popup->OnReplayBtnClicked(); });
    next->onClick.AddListener(popup, [popup] { popup->OnNextBtnClicked(); });
    ads->GetComponent<Button>()->onClick.AddListener(popup, [popup] { popup->OnViewAdsClicked(); });
    // No caption here: the player is meant to leave through one of the card's buttons.
    AddBackground(scene, canvas, "UISuccessPopup", *popup, false);
    f.root->SetActive(false);
    parts.successPopup = popup;
}

// One card serves two cases: enough keys to skip, or an offer to earn more. The popup gets both
// the button and the offer and chooses between them.
void BuildSkipPopup(GameSceneParts& parts, Transform* canvas) {
    Scene& scene = parts.scene;
    PopupFrame f;
    auto* popup = MakePopup<UISkipPopup>(scene, canvas, "UISkipPopup", f,
                                         "art/popup_panel_small.svg", 860, 600, 0);
    Header(scene, f.panel, "Skip level", 560.0f);
    popup->description = Body(scene, f.panel, "Description", 100, 740, 160, 44);
    RectTransform* price = ChildBox(scene, "Price", f.panel->transform(), 0, -20, 300, 90);
    UiBuilder::AddPicture(ChildBox(scene, "KeyIcon", price->transform(), -70, 0, 80, 80),
                          "art/key.svg");
    // "- 0" only holds the place until the popup writes the real cost. The tag on the button below
    // is separate and takes its number from the settings now.
    popup->cost = UiBuilder::AddText(ChildBox(scene, "Cost", price->transform(), 40, 0, 160, 90),
                                     "- 0", 56.0f, UiBuilder::kPlum, UiBuilder::kTitleFont);
    Button* skip = WideButton(scene, f.panel->transform(), "SkipButton", 0, -175,
                              "art/button_wide_green.svg", "art/icon_skip.svg", "Skip");
    PriceTag(scene, skip,
             parts.data.content.settings ? parts.data.content.settings->SkipCost() : 0);
    // Centred at the same height as the Skip button, so the two overlap and only one should be
    // visible at a time.
    RectTransform* offer = ChildBox(scene, "BuyMoreKey", f.panel->transform(), 0, -175, 700, 140);
    const int rewarded =
        parts.data.content.settings ? parts.data.content.settings->RewardedKeyNum() : 0;
    UIViewAdsButton* ads = ViewAdsButton(scene, offer->transform(), 0, 0, rewarded);
    popup->skipButton = skip->gameObject();
    popup->buyMoreKey = offer->gameObject();
    popup->viewAdsButton = ads;
    popup->uiShowAdsGetHint = parts.showAdsGetHint;
    skip->onClick.AddListener(popup, [popup] { popup->OnSkipClicked(); });
    ads->GetComponent<Button>()->onClick.AddListener(popup, [popup] { popup->OnViewAdsClicked(); });
    AddBackground(scene, canvas, "UISkipPopup", *popup, true);
    f.root->SetActive(false);
    parts.skipPopup = popup;
}

// A switch: an invisible button over its on and off pictures.
Button* Switch(Scene& scene, Transform* panel, const std::string& name, float dy,
               const std::string& caption, Engine::Ref<GameObject>& on,
               Engine::Ref<GameObject>& off) {
    // `on` and `off` are references to the popup's own fields, so this call fills them directly.
    // The caption is a separate box to the left and is not part of the tap area.
    UiBuilder::AddText(ChildBox(scene, name + "Label", panel, -150, dy, 360, 100), caption, 48.0f,
                       UiBuilder::kPlum, UiBuilder::kBoldFont, TextAnchor::MiddleLeft);
    RectTransform* box = ChildBox(scene, name, panel, 210, dy, 180, 96);
    // The clear image gives the button something to be tapped on; the two pictures above it come
    // and go with the setting.
    box->gameObject()->AddComponent<Image>()->color = Color::Clear();
    auto* button = box->gameObject()->AddComponent<Button>();
    // Both pictures lie on the same spot and both are left active. The popup has to hide one of
    // them according to the saved setting.
    on = UiBuilder::AddPicture(ChildBox(scene, "On", box->transform(), 0, 0, 180, 96),
                               "art/toggle_on.svg")
             ->gameObject();
    off = UiBuilder::AddPicture(ChildBox(scene, "Off", box->transform(), 0, 0, 180, 96),
                                "art/toggle_off.svg")
              ->gameObject();
    return button;
}

// Must run before BuildDailyRewardPopup, which copies `parts.settingsPopup`. The keyboard step
// later adds its help text under this popup's root, so the text shows and hides along with it.
void BuildSettingsPopup(GameSceneParts& parts, Transform* canvas) {
    Scene& scene = parts.scene;
    PopupFrame f;
    auto* popup = MakePopup<UISettings>(scene, canvas, "UISettings", f, "art/popup_panel_small.svg",
                                        860, 640, 0);
    Header(scene, f.panel, "Settings", 520.0f);
    popup->userData = parts.data.userData;
    Transform* panel = f.panel->transform();
    Button* sound =
        Switch(scene, panel, "SoundSwitch", 165, "Sound", popup->sfxOnIcon, popup->sfxOffIcon);
    Button* music =
        Switch(scene, panel, "MusicSwitch", 45, "Music", popup->musicOnIcon, popup->musicOffIcon);
    Button* daily = WideButton(scene, panel, "DailyRewardButton", -195, -100,
                               "art/button_wide_orange.svg", "art/key_white.svg", "Daily");
    Button* rate = WideButton(scene, panel, "RateButton", 195, -100, "art/button_wide_blue.svg",
                              "art/star.svg", "Rate");
    // Left empty here; the popup holds the field so that it can fill in the version.
    popup->versionText = UiBuilder::AddText(ChildBox(scene, "VersionText", panel, 0, -225, 600, 60),
                                            "", 32.0f, UiBuilder::kPlum);
    sound->onClick.AddListener(popup, [popup] { popup->ToggleSfx(); });
    music->onClick.AddListener(popup, [popup] { popup->ToggleMusic(); });
    daily->onClick.AddListener(popup, [popup] { popup->OnDailyRewardClicked(); });
    rate->onClick.AddListener(popup, [popup] { popup->OnRateClicked(); });
    // The legacy variant opens it without tap-to-close: this is then its only way out.
    CloseButton(scene, f.panel, popup);
    AddBackground(scene, canvas, "UISettings", *popup, true);
    f.root->SetActive(false);
    parts.settingsPopup = popup;
}

// The card has two pages of the same size: the bought hint with its demo, and the offer shown when
// the hint cannot be paid for. The popup receives both pages and switches between them.
void BuildTipsPopup(GameSceneParts& parts, Transform* canvas) {
    Scene& scene = parts.scene;
    PopupFrame f;
    auto* popup = MakePopup<UITipsPopup>(scene, canvas, "UITipsPopup", f, "art/popup_panel.svg",
                                         900, 940, 40);
    Header(scene, f.panel, "Hint", 560.0f);
    // A plain pointer is enough, as the settings are read only during this build. When there are
    // none, the three numbers fall back to 0.
    const GameSettingSO* settings = parts.data.content.settings.get();
    const int demoCost = settings != nullptr ? settings->DemoCost() : 0;
    const int hintCost = settings != nullptr ? settings->HintCost() : 0;
    const int rewarded = settings != nullptr ? settings->RewardedKeyNum() : 0;

    // The bought hint: the sentence, its picture, and the demo.
    RectTransform* content = ChildBox(scene, "TipsContent", f.panel->transform(), 0, 0, 860, 900);
    Text* hint = Body(scene, content, "HintText", 250, 780, 260, 42);
    // The dimming picture only stands in until the popup sets the level's own hint image.
    Image* picture = UiBuilder::AddPicture(
        ChildBox(scene, "HintImage", content->transform(), 0, -40, 450, 300), "art/dim.svg");
    // Hint pictures may differ in shape; this fits each one inside the 450 by 300 box without
    // stretching it.
    picture->preserveAspect = true;
    Button* buyDemo = WideButton(scene, content->transform(), "BuyDemoButton", 0, -300,
                                 "art/button_wide_green.svg", "art/icon_next.svg", "Demo", 480.0f);
    PriceTag(scene, buyDemo, demoCost);
    // Shares its place with the buying button and carries no price, since by then the demo is paid
    // for. It starts hidden, so a level whose demo is not bought shows the priced button.
    Button* playDemo =
        WideButton(scene, content->transform(), "PlayDemoButton", 0, -300,
                   "art/button_wide_blue.svg", "art/icon_next.svg", "Play demo", 440.0f);

    // Not bought yet: what the hint costs, and keys for an advert.
    RectTransform* offer = ChildBox(scene, "BuyMoreKey", f.panel->transform(), 0, 0, 860, 900);
    Text* need = Body(scene, offer, "Message", 120, 760, 300, 46);
    // The plural follows the number: 1 gives "1 key", while 0 and 2 give "0 keys" and "2 keys".
    // The sentence is fixed at build time, like the price tags.
    need->SetText("A hint costs " + std::to_string(hintCost) + (hintCost == 1 ? " key" : " keys") +
                  ".\nWatch a video to get more keys!");
    UIViewAdsButton* ads = ViewAdsButton(scene, offer->transform(), 0, -200, rewarded);

    popup->tipsContent = content->gameObject();
    popup->buyMoreKey = offer->gameObject();
    popup->demoButton = buyDemo->gameObject();
    popup->demoBoughtBtn = playDemo->gameObject();
    popup->hintText = hint;
    popup->hintImage = picture;
    popup->viewAdsButton = ads;
    popup->uiShowAdsGetHint = parts.showAdsGetHint;
    buyDemo->onClick.AddListener(popup, [popup] { popup->OnDemoButtonClicked(); });
    playDemo->onClick.AddListener(popup, [popup] { popup->OnDemoBoughtBtnClicked(); });
    ads->GetComponent<Button>()->onClick.AddListener(popup, [popup] { popup->OnViewAdsClicked(); });
    CloseButton(scene, f.panel, popup);
    AddBackground(scene, canvas, "UITipsPopup", *popup, true);
    // The starting state is the hint page with the buying button. The root is switched off last,
    // after its children have their own states.
    playDemo->gameObject()->SetActive(false);
    offer->gameObject()->SetActive(false);
    f.root->SetActive(false);
    parts.tipsPopup = popup;
}

// Shared by the level cell, the closing cell and the grid, so the three cannot disagree. Three
// columns with gaps of 24 take 3 * 260 + 2 * 24 = 828 of the list's 900, and four rows with gaps
// of 20 take 4 * 300 + 3 * 20 = 1260 of its 1280. Enlarging a cell means checking both sums.
constexpr float kLevelCellWidth = 260.0f;
constexpr float kLevelCellHeight = 300.0f;

// A level of the list: frame, the current level's frame, preview, then the open and the locked
// looks over it.
void BuildLevelItem(GameObject& root) {
    // Works as a template: it receives a bare root object and finds the scene through it. Titles,
    // moves and preview are left empty, to be filled for each level by the list.
    Scene& scene = *root.scene();
    auto* box = root.AddComponent<RectTransform>();
    box->SetSizeDelta({kLevelCellWidth, kLevelCellHeight});
    auto* item = root.AddComponent<UILevelItem>();
    Transform* t = root.transform();
    UiBuilder::AddPicture(ChildBox(scene, "Frame", t, 0, 0, 240, 290), "art/day_frame.svg");
    item->currentMark = UiBuilder::AddPicture(ChildBox(scene, "Current", t, 0, 0, 250, 300),
                                              "art/day_frame_current.svg")
                            ->gameObject();
    auto* preview =
        ChildBox(scene, "Preview", t, 0, -4, 210, 140)->gameObject()->AddComponent<Image>();
    preview->raycastTarget = false;
    preview->preserveAspect = true;
    item->previewImage = preview;

    // The open and the locked look are two groups over the same frame. Each has its own title
    // text, because hiding a group hides everything in it.
    Transform* open = ChildBox(scene, "Unlocked", t, 0, 0, 240, 290)->transform();
    item->unlockedComponent = open->gameObject();
    item->unlockedLvTitle = UiBuilder::AddText(ChildBox(scene, "Title", open, 0, 112, 200, 50), "",
                                               36.0f, UiBuilder::kPlum, UiBuilder::kTitleFont);
    // The done and undone marks share one corner, so the item must show one and hide the other.
    item->doneMark =
        UiBuilder::AddPicture(ChildBox(scene, "Done", open, -82, -104, 56, 56), "art/check.svg")
            ->gameObject();
    item->undoneMark = UiBuilder::AddPicture(ChildBox(scene, "Undone", open, -82, -104, 56, 56),
                                             "art/star_empty.svg")
                           ->gameObject();
    item->movesText = UiBuilder::AddText(ChildBox(scene, "Moves", open, 24, -104, 160, 50), "",
                                         30.0f, UiBuilder::kPlum);

    Transform* locked = ChildBox(scene, "Locked", t, 0, 0, 240, 290)->transform();
    item->lockedComponent = locked->gameObject();
    // Two units larger than the preview on every side (214 by 144 against 210 by 140, same
    // centre), so no bright edge of the picture shows round the shade.
    auto* shade =
        ChildBox(scene, "Shade", locked, 0, -4, 214, 144)->gameObject()->AddComponent<Image>();
    // Lets taps through to the button on the cell's root, so that a locked level can still answer
    // a tap.
    shade->raycastTarget = false;
    shade->color = Color{0.24f, 0.2f, 0.31f, 0.55f};
    UiBuilder::AddPicture(ChildBox(scene, "Lock", locked, 0, -4, 90, 90), "art/icon_lock.svg");
    item->lockedLvTitle = UiBuilder::AddText(ChildBox(scene, "Title", locked, 0, 112, 200, 50), "",
                                             36.0f, UiBuilder::kPlum, UiBuilder::kTitleFont);

    // The root has no picture of its own, so a clear image makes the whole cell tappable, not just
    // its visible parts.
    root.AddComponent<Image>()->color = Color::Clear();
    auto* button = root.AddComponent<Button>();
    button->onClick.AddListener(item, [item] { item->OnLevelSelected(); });
}

// Builds the card, the scrolling grid and its two arrow buttons, then registers the two cell
// templates. No cells are made here; the popup gets the template names and the container and can
// fill the list from them.
void BuildLevelsPopup(GameSceneParts& parts, Transform* canvas) {
    Scene& scene = parts.scene;
    PopupFrame f;
    auto* popup = MakePopup<UILevelsPopup>(scene, canvas, "UILevelsPopup", f, "art/popup_panel.svg",
                                           960, 1560, -20);
    Header(scene, f.panel, "Levels", 560.0f);
    Transform* panel = f.panel->transform();
    RectTransform* list = ChildBox(scene, "List", panel, 0, 0, 900, 1280);
    auto* grid = list->gameObject()->AddComponent<UIScrollGrid>();
    // The cells go into a child of the list, so the grid can move the content while the list box
    // itself stays put.
    grid->content = ChildBox(scene, "Items", list->transform(), 0, 0, 900, 1280)->transform();
    grid->columns = 3;
    grid->visibleRows = 4;
    grid->cellSize = {kLevelCellWidth, kLevelCellHeight};
    grid->spacing = {24.0f, 20.0f};
    Button* up = UiBuilder::AddButton(ChildBox(scene, "ScrollUp", panel, -90, -700, 140, 110),
                                      "art/button_blue.svg", "art/arrow_down.svg");
    // One picture serves both arrows: the up arrow is the down arrow turned by half a circle. The
    // icon is found by name, so the button must be made with an icon.
    up->gameObject()->FindChild("Icon")->transform()->SetLocalRotation(180.0f);
    Button* down = UiBuilder::AddButton(ChildBox(scene, "ScrollDown", panel, 90, -700, 140, 110),
                                        "art/button_blue.svg", "art/arrow_down.svg");
    // Steps are signed: -1 scrolls towards the start of the list, 1 towards its end.
    up->onClick.AddListener(grid, [grid] { grid->ScrollBy(-1); });
    down->onClick.AddListener(grid, [grid] { grid->ScrollBy(1); });
    grid->scrollUpButton = up->gameObject();
    grid->scrollDownButton = down->gameObject();

    RectTransform* notice = ChildBox(scene, "LockedNotice", panel, 0, -600, 860, 90);
    UiBuilder::AddPicture(notice, "art/notice_panel.svg");
    Text* noticeText = UiBuilder::AddText(
        ChildBox(scene, "Text", notice->transform(), 0, 0, 820, 80), "", 36.0f, Color::White());
    // Stays hidden until needed. The popup holds both the strip and its text, so the words can fit
    // the level that was tapped.
    notice->gameObject()->SetActive(false);

    // A finished game: a badge where the locked notice would show (no level is locked then).
    RectTransform* complete = ChildBox(scene, "GameComplete", panel, 0, -600, 720, 60);
    UiBuilder::AddPicture(ChildBox(scene, "Badge", complete->transform(), -290, 0, 56, 56),
                          "art/check.svg");
    UiBuilder::AddText(ChildBox(scene, "Message", complete->transform(), 30, 0, 600, 56),
                       "You have finished the game!", 36.0f, UiBuilder::kPlum,
                       UiBuilder::kBoldFont);
    complete->gameObject()->SetActive(false);
    popup->gameComplete = complete->gameObject();

    CloseButton(scene, f.panel, popup);
    AddBackground(scene, canvas, "UILevelsPopup", *popup, false);

    // The template stays registered with the engine and may outlast this popup. The tile therefore
    // keeps a Ref and checks it on each tap, instead of holding a plain pointer that could dangle.
    Engine::Ref<UILevelsPopup> owner = popup;
    Templates::Register("LevelItem", BuildLevelItem);
    // The list's last cell: a tile that closes the list.
    Templates::Register("LevelListEnd", [owner](GameObject& root) {
        // Uses the scene of the new tile. The builder's local `scene` is not captured, as the
        // lambda runs after the builder has returned.
        Scene& s = *root.scene();
        auto* box = root.AddComponent<RectTransform>();
        box->SetSizeDelta({kLevelCellWidth, kLevelCellHeight});
        UiBuilder::AddPicture(ChildBox(s, "Frame", root.transform(), 0, 0, 240, 290),
                              "art/day_frame.svg");
        UiBuilder::AddText(ChildBox(s, "Text", root.transform(), 0, 30, 200, 160),
                           "More levels\nsoon!", 34.0f, UiBuilder::kPlum, UiBuilder::kTitleFont);
        RectTransform* mark = ChildBox(s, "Close", root.transform(), 0, -80, 84, 84);
        UiBuilder::AddPicture(mark, "art/button_orange.svg");
        UiBuilder::AddPicture(ChildBox(s, "Icon", mark->transform(), 0, 2, 46, 46),
                              "art/icon_close.svg");
        root.AddComponent<Image>()->color = Color::Clear();
        root.AddComponent<Button>()->onClick.AddListener(root.transform(), [owner] {
            if (UILevelsPopup* levels = owner.Get()) {
                levels->Hide();
            }
        });
    });
    // Cells must be made under the grid's own content object, or they would not scroll. The two
    // names have to match those registered above, letter for letter.
    popup->contentContainer = grid->content;
    popup->levelItemTemplate = "LevelItem";
    popup->extraItemTemplate = "LevelListEnd";
    popup->scrollGrid = grid;
    popup->lockedNotice = notice->gameObject();
    popup->lockedNoticeText = noticeText;
    f.root->SetActive(false);
    parts.levelsPopup = popup;
}

// One day of the reward popup: its frames, the key with its number, and the marks.
UIRewardItem* RewardDay(Scene& scene, Transform* parent, int day, float dx, float dy) {
    // `day` counts from 1 and is used for the object's name, the title and `dayNum`. The reward
    // starts as "+0", and the item holds the field for the real number.
    RectTransform* box =
        ChildBox(scene, "Day" + std::to_string(day), parent, dx, dy, 200.0f, 254.0f);
    auto* item = box->gameObject()->AddComponent<UIRewardItem>();
    item->dayNum = day;
    Transform* t = box->transform();
    item->otherDayFrame =
        UiBuilder::AddPicture(ChildBox(scene, "Frame", t, 0, 0, 200, 254), "art/day_frame.svg")
            ->gameObject();
    // Lies over the ordinary frame at the same size, so the item can mark today's tile by
    // switching frames without moving anything.
    item->currentDayFrame =
        UiBuilder::AddPicture(ChildBox(scene, "CurrentFrame", t, 0, 0, 200, 254),
                              "art/day_frame_current.svg")
            ->gameObject();
    UiBuilder::AddText(ChildBox(scene, "Title", t, 0, 82, 180, 50), "Day " + std::to_string(day),
                       32.0f, UiBuilder::kPlum, UiBuilder::kTitleFont);
    item->getIndicator =
        UiBuilder::AddPicture(ChildBox(scene, "Indicator", t, 0, -6, 190, 190), "art/indicator.svg")
            ->gameObject();
    item->keyImage =
        UiBuilder::AddPicture(ChildBox(scene, "Key", t, 0, 0, 96, 96), "art/key_white.svg");
    item->keyNumText = UiBuilder::AddText(ChildBox(scene, "Reward", t, 0, -84, 180, 56), "+0",
                                          40.0f, UiBuilder::kPlum, UiBuilder::kTitleFont);
    // The tick and the lock nearly cover each other. Both start active, as do the frames, so the
    // item must set the state of each mark before the tile makes sense.
    item->claimed =
        UiBuilder::AddPicture(ChildBox(scene, "Claimed", t, 48, -26, 76, 76), "art/check.svg")
            ->gameObject();
    item->lockIcon =
        UiBuilder::AddPicture(ChildBox(scene, "Lock", t, 52, -22, 56, 56), "art/icon_lock.svg")
            ->gameObject();
    box->gameObject()->AddComponent<Image>()->color = Color::Clear();
    auto* button = box->gameObject()->AddComponent<Button>();
    button->onClick.AddListener(item, [item] { item->OnItemClicked(); });
    return item;
}

// Needs the settings popup to exist already, since it copies that pointer. It is also placed later
// on the canvas, which lets it be drawn above the settings.
void BuildDailyRewardPopup(GameSceneParts& parts, Transform* canvas) {
    Scene& scene = parts.scene;
    PopupFrame f;
    auto* popup = MakePopup<UIDailyReward>(scene, canvas, "UIDailyReward", f, "art/popup_panel.svg",
                                           960, 900, 0);
    Header(scene, f.panel, "Daily Reward", 700.0f);
    Transform* panel = f.panel->transform();
    RectTransform* balance = ChildBox(scene, "Balance", panel, 0, 300, 300, 90);
    UiBuilder::AddPicture(ChildBox(scene, "KeyIcon", balance->transform(), -70, 0, 80, 80),
                          "art/key.svg");
    popup->keyNumText =
        UiBuilder::AddText(ChildBox(scene, "KeyNum", balance->transform(), 40, 0, 160, 90), "0",
                           56.0f, UiBuilder::kPlum, UiBuilder::kTitleFont);
    // Days 1-4 on the first row, 5-7 centred under them.
    Transform* days = ChildBox(scene, "Days", panel, 0, -60, 900, 560)->transform();
    // Columns are centred on 0. The first row gives -1.5, -0.5, 0.5 and 1.5, so day 1 is at x =
    // -322.5 and day 4 at 322.5; the second gives -1, 0 and 1, so day 5 is at -215 and day 7 at
    // 215. Tiles are 200 wide and 215 apart, which leaves a gap of 15. Rows 280 apart with tiles
    // 254 high leave 26.
    for (int day = 1; day <= 7; ++day) {
        const bool firstRow = day <= 4;
        const float column =
            firstRow ? static_cast<float>(day - 1) - 1.5f : static_cast<float>(day - 5) - 1.0f;
        RewardDay(scene, days, day, column * 215.0f, firstRow ? 140.0f : -140.0f);
    }
    CloseButton(scene, f.panel, popup);
    popup->uiSettingsPopup = parts.settingsPopup;
    // No tap-to-close caption is made for this popup, so the close button above is its visible way
    // out.
    AddBackground(scene, canvas, "UIDailyReward", *popup, false);
    f.root->SetActive(false);
    parts.dailyRewardPopup = popup;
}

// Popups whose full content comes with later work: a card, a title and a way out.
template <class T>
T* SimplePopup(GameSceneParts& parts, Transform* canvas, const std::string& name,
               const std::string& title, bool tapToClose, Text** body = nullptr) {
    // Gives every such popup a way out: a caption and tap-to-close, or else a close button.
    // `body`, when not null, receives the text object so that the caller can store it in the
    // popup's own field.
    PopupFrame f;
    auto* popup =
        MakePopup<T>(parts.scene, canvas, name, f, "art/popup_panel_small.svg", 860, 600, 0);
    Header(parts.scene, f.panel, title, 520.0f);
    Text* text = Body(parts.scene, f.panel, "Body", -20, 760, 440, 38);
    if (body != nullptr) {
        *body = text;
    }
    if (!tapToClose) {
        CloseButton(parts.scene, f.panel, popup);
    }
    AddBackground(parts.scene, canvas, name, *popup, tapToClose);
    f.root->SetActive(false);
    return popup;
}

// The rewarded-hint offer slides in from the right edge; parked off screen until then. Held to
// that edge, so its x is measured from it (a wide screen has the edge further out).
void BuildSuggestRewardedPanel(GameSceneParts& parts, Transform* canvas) {
    Scene& scene = parts.scene;
    // The design screen is 1080 wide, so subtracting 1080 turns a screen position into an offset
    // from the right edge. Hidden is 220: the panel is 360 wide, so its left side is still 40
    // beyond the edge. Shown is -200, which leaves its right side 20 inside the edge.
    constexpr float kHiddenX = 1300.0f - 1080.0f;
    constexpr float kShownX = 880.0f - 1080.0f;
    RectTransform* offer = UiBuilder::ScreenBox(scene, "UISuggestRewardedPopup", canvas,
                                                UiBuilder::Edge::Centre, 1300.0f, 1000, 360, 230);
    // Changes what x is measured from, so the two offsets above hold only after this call.
    UiBuilder::HoldToNearestSide(offer);
    // The panel is never switched off here; it waits off screen at its hidden position. It has no
    // background, so play can go on while it is shown.
    auto* panel = offer->gameObject()->AddComponent<UISuggestRewardedPopup>();
    Button* button =
        UiBuilder::AddButton(ChildBox(scene, "ViewAdsButton", offer->transform(), 0, 0, 360, 230),
                             "art/button_wide_orange.svg", "");
    UiBuilder::AddPicture(ChildBox(scene, "KeyIcon", button->transform(), -80, 30, 110, 110),
                          "art/key_white.svg");
    panel->txtNumOfHint =
        UiBuilder::AddText(ChildBox(scene, "KeyNum", button->transform(), 60, 30, 160, 110), "+1",
                           72.0f, Color::White(), UiBuilder::kTitleFont);
    RectTransform* bar = ChildBox(scene, "Countdown", button->transform(), 0, -70, 280, 30);
    UiBuilder::AddPicture(bar, "art/bar_small_bg.svg");
    Image* fill = UiBuilder::AddPicture(ChildBox(scene, "Fill", bar->transform(), 0, 0, 270, 22),
                                        "art/bar_small_fill.svg");
    // Lets the countdown shorten the bar by changing how much of it is filled, without resizing
    // the picture.
    fill->type = Image::Type::Filled;
    panel->imgProgessBar = fill;
    panel->rectTransform = offer;
    panel->positionXShow = kShownX;
    panel->positionXHide = kHiddenX;
    panel->uiShowAdsGetHint = parts.showAdsGetHint;
    button->onClick.AddListener(panel, [panel] { panel->OnButtonClicked(); });
    parts.suggestRewardedPopup = panel;
}

}  // namespace

// Canvas order 10 lies above the HUD (0) and below the quit question (15) and the floating notice
// (20). The order of the calls below is also the drawing order within the canvas.
void BuildGamePopups(GameSceneParts& parts) {
    Scene& scene = parts.scene;
    Transform* canvas = UiBuilder::CanvasRoot(scene, "PopupCanvas", 10)->transform();
    // Must come first: the tips, skip and success popups and the sliding offer all copy this
    // pointer while they are built, and would otherwise keep a null.
    parts.showAdsGetHint = canvas->gameObject()->AddComponent<UIShowAdsGetHint>();

    Text* rulesText = nullptr;
    parts.rulesPopup =
        SimplePopup<UIRulesPopup>(parts, canvas, "UIRulesPopup", "Rules", true, &rulesText);
    parts.rulesPopup->rulesText = rulesText;
    BuildTipsPopup(parts, canvas);
    BuildSkipPopup(parts, canvas);
    BuildLevelsPopup(parts, canvas);
    BuildSettingsPopup(parts, canvas);
    BuildDailyRewardPopup(parts, canvas);  // after settings: it may open over them

    // Built before the success and fail popups, so those cover it if a level ends while the offer
    // is showing.
    BuildSuggestRewardedPanel(parts, canvas);

    BuildSuccessPopup(parts, canvas);
    BuildFailPopup(parts, canvas);

    // A notice, not a card: a strip low on the screen with no background and no button.
    RectTransform* noAds = UiBuilder::ScreenBox(scene, "UINoAdsPopup", canvas,
                                                UiBuilder::Edge::Centre, 540, 1560, 860, 150);
    auto* noAdsPopup = noAds->gameObject()->AddComponent<UINoAdsPopup>();
    Image* strip = noAds->gameObject()->AddComponent<Image>();
    strip->sprite = UiBuilder::Art("art/notice_panel.svg");
    // The strip must not take taps, since it can lie over controls that are still in use.
    strip->raycastTarget = false;
    // The strip starts fully transparent and its object switched off, so both have to change
    // before the notice can be seen. The popup holds the strip and the message separately for
    // that.
    strip->color.a = 0.0f;
    RectTransform* message = ChildBox(scene, "Message", noAds->transform(), 0, 0, 800, 140);
    UiBuilder::AddText(message, "No video available right now", 40.0f, Color::White());
    noAdsPopup->imageBg = strip;
    noAdsPopup->textContent = message->gameObject();
    noAds->gameObject()->SetActive(false);
    parts.noAdsPopup = noAdsPopup;
}

}  // namespace Orlek::Tessaly
