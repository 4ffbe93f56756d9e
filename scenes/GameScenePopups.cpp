// The game scene's popups, each on its own dimming background, on a canvas over the HUD.
#include <string>

#include "data/GameSettingSO.h"
#include "data/store/GameData.h"
#include "engine/scene/GameObject.h"
#include "scenes/GameSceneParts.h"
#include "scenes/UiBuilder.h"
#include "ui/UIFailPopup.h"
#include "ui/UILevelsPopup.h"
#include "ui/UINoAdsPopup.h"
#include "ui/UIRulesPopup.h"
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

struct PopupFrame {
    GameObject* root = nullptr;      // the popup object (a box over the screen)
    RectTransform* panel = nullptr;  // the card
};

// A dimming background with its full-screen button and, when asked, the tap-to-close caption.
void AddBackground(Scene& scene, Transform* canvas, const std::string& popupName,
                   UIPopupBase& popup, bool withCaption) {
    RectTransform* bg = UiBuilder::Stretch(scene, popupName + "Background", canvas);
    // Drawn right under its popup.
    bg->transform()->SetSiblingIndex(popup.transform()->GetSiblingIndex());
    auto* dim = bg->gameObject()->AddComponent<Image>();
    dim->sprite = UiBuilder::Art("art/dim.svg");
    popup.background = bg->gameObject();
    popup.backgroundButton = bg->gameObject()->AddComponent<Button>();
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
    const float top = panel->sizeDelta().y * 0.5f;
    RectTransform* ribbon =
        ChildBox(scene, "Header", panel->transform(), 0, top - 20, width, width * 150.0f / 700.0f);
    UiBuilder::AddPicture(ribbon, "art/popup_header.svg");
    return UiBuilder::AddText(ChildBox(scene, "Title", ribbon->transform(), 0, 8, width - 120, 110),
                              title, 54.0f, Color::White(), UiBuilder::kTitleFont);
}

Text* Body(Scene& scene, RectTransform* panel, const std::string& name, float dy, float width,
           float height, float fontSize) {
    Text* t = UiBuilder::AddText(ChildBox(scene, name, panel->transform(), 0, dy, width, height),
                                 "", fontSize, UiBuilder::kPlum);
    t->lineSpacing = 1.15f;
    return t;
}

Button* WideButton(Scene& scene, Transform* parent, const std::string& name, float dx, float dy,
                   const std::string& base, const std::string& icon, const std::string& caption,
                   float width = 380.0f) {
    return UiBuilder::AddButton(ChildBox(scene, name, parent, dx, dy, width, width / 3.0f), base,
                                icon, caption, 46.0f);
}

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
    Button* button =
        WideButton(scene, parent, "ViewAdsButton", dx, dy, "art/button_wide_orange.svg",
                   "art/key_white.svg", "+" + std::to_string(keys) + " keys", 420.0f);
    auto* ads = button->gameObject()->AddComponent<UIViewAdsButton>();
    ads->imageBut = button->gameObject()->GetComponent<Image>();
    ads->spriteHasAds = UiBuilder::Art("art/button_wide_orange.svg");
    ads->spriteNoAds = UiBuilder::Art("art/button_wide_grey.svg");
    return ads;
}

void BuildFailPopup(GameSceneParts& parts, Transform* canvas) {
    Scene& scene = parts.scene;
    PopupFrame f;
    auto* popup = MakePopup<UIFailPopup>(scene, canvas, "UIFailPopup", f,
                                         "art/popup_panel_small.svg", 860, 560, 160);
    // Its dimming layer is in the world (see the world builder); this invisible layer keeps
    // taps away from the river while the popup is up.
    RectTransform* blocker = UiBuilder::Stretch(scene, "Blocker", f.root->transform());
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

void BuildSuccessPopup(GameSceneParts& parts, Transform* canvas) {
    Scene& scene = parts.scene;
    PopupFrame f;
    auto* popup = MakePopup<UISuccessPopup>(scene, canvas, "UISuccessPopup", f,
                                            "art/popup_panel.svg", 900, 900, 20);
    popup->txtTitle = Header(scene, f.panel, "AWESOME !!!", 700.0f);
    // Three stars for the best title, one for the last; lit from the left.
    popup->starLit = UiBuilder::Art("art/star.svg");
    popup->starUnlit = UiBuilder::Art("art/star_empty.svg");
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
    const int rewarded =
        parts.data.content.settings ? parts.data.content.settings->RewardedKeyNum() : 0;
    UIViewAdsButton* ads = ViewAdsButton(scene, f.panel->transform(), 0, -320, rewarded);
    popup->nextButton = next;
    popup->viewAdsButton = ads;
    popup->uiShowAdsGetHint = parts.showAdsGetHint;
    replay->onClick.AddListener(popup, [popup] { popup->OnReplayBtnClicked(); });
    next->onClick.AddListener(popup, [popup] { popup->OnNextBtnClicked(); });
    ads->GetComponent<Button>()->onClick.AddListener(popup, [popup] { popup->OnViewAdsClicked(); });
    AddBackground(scene, canvas, "UISuccessPopup", *popup, false);
    f.root->SetActive(false);
    parts.successPopup = popup;
}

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
    popup->cost = UiBuilder::AddText(ChildBox(scene, "Cost", price->transform(), 40, 0, 160, 90),
                                     "- 0", 56.0f, UiBuilder::kPlum, UiBuilder::kTitleFont);
    Button* skip = WideButton(scene, f.panel->transform(), "SkipButton", 0, -175,
                              "art/button_wide_green.svg", "art/icon_skip.svg", "Skip");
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
    UiBuilder::AddText(ChildBox(scene, name + "Label", panel, -150, dy, 360, 100), caption, 48.0f,
                       UiBuilder::kPlum, UiBuilder::kBoldFont, TextAnchor::MiddleLeft);
    RectTransform* box = ChildBox(scene, name, panel, 210, dy, 180, 96);
    box->gameObject()->AddComponent<Image>()->color = Color::Clear();
    auto* button = box->gameObject()->AddComponent<Button>();
    on = UiBuilder::AddPicture(ChildBox(scene, "On", box->transform(), 0, 0, 180, 96),
                               "art/toggle_on.svg")
             ->gameObject();
    off = UiBuilder::AddPicture(ChildBox(scene, "Off", box->transform(), 0, 0, 180, 96),
                                "art/toggle_off.svg")
              ->gameObject();
    return button;
}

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
    popup->versionText = UiBuilder::AddText(ChildBox(scene, "VersionText", panel, 0, -225, 600, 60),
                                            "", 32.0f, UiBuilder::kPlum);
    sound->onClick.AddListener(popup, [popup] { popup->ToggleSfx(); });
    music->onClick.AddListener(popup, [popup] { popup->ToggleMusic(); });
    daily->onClick.AddListener(popup, [popup] { popup->OnDailyRewardClicked(); });
    rate->onClick.AddListener(popup, [popup] { popup->OnRateClicked(); });
    AddBackground(scene, canvas, "UISettings", *popup, true);
    f.root->SetActive(false);
    parts.settingsPopup = popup;
}

// Popups whose full content comes with later work: a card, a title and a way out.
template <class T>
T* SimplePopup(GameSceneParts& parts, Transform* canvas, const std::string& name,
               const std::string& title, bool tapToClose, Text** body = nullptr) {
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

}  // namespace

void BuildGamePopups(GameSceneParts& parts) {
    Scene& scene = parts.scene;
    Transform* canvas = UiBuilder::CanvasRoot(scene, "PopupCanvas", 10)->transform();
    parts.showAdsGetHint = canvas->gameObject()->AddComponent<UIShowAdsGetHint>();

    Text* rulesText = nullptr;
    parts.rulesPopup =
        SimplePopup<UIRulesPopup>(parts, canvas, "UIRulesPopup", "Rules", true, &rulesText);
    parts.rulesPopup->txtRules = rulesText;
    Text* hintText = nullptr;
    parts.tipsPopup =
        SimplePopup<UITipsPopup>(parts, canvas, "UITipsPopup", "Hint", true, &hintText);
    parts.tipsPopup->txtHint = hintText;
    BuildSkipPopup(parts, canvas);
    parts.levelsPopup = SimplePopup<UILevelsPopup>(parts, canvas, "UILevelsPopup", "Levels", false);
    {
        UILevelsPopup* levels = parts.levelsPopup;
        Transform* panel = levels->transform()->Find("Panel");
        levels->listRoot = ChildBox(scene, "Tiles", panel, 0, -20, 760, 420);
        levels->lockedTile = UiBuilder::Art("art/button_grey.svg");
        levels->openTile = UiBuilder::Art("art/button_blue.svg");
        levels->doneTile = UiBuilder::Art("art/button_green.svg");
        levels->lockIcon = UiBuilder::Art("art/lock.svg");
    }
    BuildSettingsPopup(parts, canvas);

    // The rewarded-hint offer slides in from the side; parked off screen until then.
    RectTransform* offer = UiBuilder::ScreenBox(scene, "UISuggestRewardedPopup", canvas,
                                                UiBuilder::Edge::Centre, 1300, 1000, 360, 200);
    parts.suggestRewardedPopup = offer->gameObject()->AddComponent<UISuggestRewardedPopup>();

    BuildSuccessPopup(parts, canvas);
    BuildFailPopup(parts, canvas);

    RectTransform* noAds = UiBuilder::ScreenBox(scene, "UINoAdsPopup", canvas,
                                                UiBuilder::Edge::Centre, 540, 1560, 860, 150);
    auto* noAdsPopup = noAds->gameObject()->AddComponent<UINoAdsPopup>();
    Image* strip = noAds->gameObject()->AddComponent<Image>();
    strip->sprite = UiBuilder::Art("art/notice_panel.svg");
    strip->raycastTarget = false;
    strip->color.a = 0.0f;
    RectTransform* message = ChildBox(scene, "Message", noAds->transform(), 0, 0, 800, 140);
    UiBuilder::AddText(message, "No video available right now", 40.0f, Color::White());
    noAdsPopup->imageBg = strip;
    noAdsPopup->textContent = message->gameObject();
    noAds->gameObject()->SetActive(false);
    parts.noAdsPopup = noAdsPopup;
}

}  // namespace Orlek::Tessaly
