// The game scene's HUD: two rows of buttons at the top, moves and Go at the bottom, the demo's
// panels and the floating notice. Layout after the art's HUD notes (design pixels, y down).
#include <string>

#include "data/store/GameData.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "presentation/UISafeArea.h"
#include "scenes/GameSceneParts.h"
#include "scenes/UiBuilder.h"
#include "ui/UIAnimatorPulse.h"
#include "ui/UIGuideNotice.h"
#include "ui/UIHUD.h"
#include "ui/UINoticeBacking.h"

namespace Orlek::Tessaly {

using namespace Orlek::Engine;
using UiBuilder::Edge;

namespace {

constexpr float kButtonSize = 160.0f;

// A HUD box held to its side of the screen, so that on a wide screen the right-hand controls
// sit at the right edge of the safe area (and the middle ones in the middle).
RectTransform* HudBox(Scene& scene, const std::string& name, Transform* parent, Edge edge, float x,
                      float y, float width, float height) {
    RectTransform* box = UiBuilder::ScreenBox(scene, name, parent, edge, x, y, width, height);
    UiBuilder::HoldToNearestSide(box);
    return box;
}

Button* HudButton(Scene& scene, const std::string& name, Transform* parent, Edge edge, float x,
                  float y, const std::string& base, const std::string& icon) {
    RectTransform* box = HudBox(scene, name, parent, edge, x, y, kButtonSize, kButtonSize);
    return UiBuilder::AddButton(box, base, icon);
}

// A dark pill with a figure on it.
Text* Figure(Scene& scene, const std::string& panelName, const std::string& textName,
             Transform* parent, Edge edge, float x, float y, float width, float height,
             const std::string& text, float fontSize, const char* font = UiBuilder::kTitleFont) {
    RectTransform* panel = HudBox(scene, panelName, parent, edge, x, y, width, height);
    UiBuilder::AddPicture(panel, "art/hud_panel.svg");
    return UiBuilder::AddText(
        UiBuilder::ChildBox(scene, textName, panel->transform(), 0, 2, width - 40, height), text,
        fontSize, Color::White(), font);
}

}  // namespace

void BuildGameHud(GameSceneParts& parts) {
    Scene& scene = parts.scene;
    RectTransform* canvasRoot = UiBuilder::CanvasRoot(scene, "Canvas", 0);
    RectTransform* canvas = UiBuilder::Stretch(scene, "HUD", canvasRoot->transform());
    Transform* hudRoot = canvas->transform();
    auto* hud = canvas->gameObject()->AddComponent<UIHUD>();
    // The HUD's edges keep clear of notches and rounded corners.
    canvas->gameObject()->AddComponent<UISafeArea>();

    Transform* top = UiBuilder::Stretch(scene, "Top", hudRoot)->transform();
    Transform* bottom = UiBuilder::Stretch(scene, "Bottom", hudRoot)->transform();
    Transform* topNormal = UiBuilder::Stretch(scene, "TopNormal", top)->transform();
    Transform* topDemo = UiBuilder::Stretch(scene, "TopDemo", top)->transform();
    Transform* bottomNormal = UiBuilder::Stretch(scene, "BottomNormal", bottom)->transform();
    Transform* bottomDemo = UiBuilder::Stretch(scene, "BottomDemo", bottom)->transform();

    // Top row: level list, settings, level title, keys.
    Button* levels = HudButton(scene, "LevelButton", topNormal, Edge::Top, 110, 110,
                               "art/button_blue.svg", "art/icon_levels.svg");
    Button* settings = HudButton(scene, "SettingsButton", topNormal, Edge::Top, 290, 110,
                                 "art/button_blue.svg", "art/icon_settings.svg");
    Text* title = Figure(scene, "LevelPanel", "LevelTitle", topNormal, Edge::Top, 570, 110, 360,
                         110, "Lv.1", 56.0f);
    RectTransform* keyPanel = HudBox(scene, "KeyPanel", topNormal, Edge::Top, 930, 110, 252, 84);
    UiBuilder::AddPicture(keyPanel, "art/hud_panel.svg");
    UiBuilder::AddPicture(
        UiBuilder::ChildBox(scene, "KeyIcon", keyPanel->transform(), -88, 0, 80, 80),
        "art/key.svg");
    Text* keys = UiBuilder::AddText(
        UiBuilder::ChildBox(scene, "KeyNum", keyPanel->transform(), 30, 2, 160, 84), "0", 48.0f,
        Color::White(), UiBuilder::kTitleFont);

    // Second row: hint, rules, the objective, skip.
    Button* tips = HudButton(scene, "TipsButton", topNormal, Edge::Top, 110, 290,
                             "art/button_orange.svg", "art/icon_tips.svg");
    Button* rules = HudButton(scene, "RulesButton", topNormal, Edge::Top, 290, 290,
                              "art/button_blue.svg", "art/icon_rules.svg");
    Button* skip = HudButton(scene, "SkipButton", topNormal, Edge::Top, 970, 290,
                             "art/button_green.svg", "art/icon_skip.svg");
    Text* objective =
        UiBuilder::AddText(HudBox(scene, "Objective", topNormal, Edge::Top, 630, 290, 480, 160), "",
                           32.0f, UiBuilder::kPlum);
    objective->lineSpacing = 1.1f;

    // The demo's top: a caption where the title was.
    Figure(scene, "DemoPanel", "DemoLabel", topDemo, Edge::Top, 540, 110, 360, 110, "Demo", 56.0f);

    // Bottom row: reset, the moves figure (shared by both modes), Go or stop.
    Button* reset = HudButton(scene, "ResetButton", bottomNormal, Edge::Bottom, 120, 1800,
                              "art/button_orange.svg", "art/icon_reset.svg");
    RectTransform* goBox =
        HudBox(scene, "GoButton", bottomNormal, Edge::Bottom, 920, 1800, 216, 216);
    auto* goImage = goBox->gameObject()->AddComponent<Image>();
    goImage->sprite = UiBuilder::Art("art/go_off.svg");
    Button* go = goBox->gameObject()->AddComponent<Button>();
    auto* goAnimator = goBox->gameObject()->AddComponent<Animator>();
    goAnimator->SetState("Idle");
    auto* goPulse = goBox->gameObject()->AddComponent<UIAnimatorPulse>();
    goPulse->animator = goAnimator;
    goPulse->pulsingStates = {"Zoom"};
    goPulse->pulseScale = 1.08f;

    Button* stopDemo = HudButton(scene, "StopDemoButton", bottomDemo, Edge::Bottom, 920, 1800,
                                 "art/button_orange.svg", "art/icon_stop.svg");

    RectTransform* movesPanel =
        HudBox(scene, "MovesPanel", bottom, Edge::Bottom, 540, 1800, 360, 110);
    UiBuilder::AddPicture(movesPanel, "art/hud_panel.svg");
    UiBuilder::AddText(
        UiBuilder::ChildBox(scene, "MovesLabel", movesPanel->transform(), -60, 2, 200, 110),
        "Moves", 36.0f, Color::White());
    Text* moves = UiBuilder::AddText(
        UiBuilder::ChildBox(scene, "MoveValue", movesPanel->transform(), 95, 2, 120, 110), "0",
        56.0f, Color::White(), UiBuilder::kTitleFont);

    // The hint button pulses when the player seems stuck; its icon turns yellow once bought.
    Image* tipsIcon = tips->gameObject()->FindChild("Icon")->GetComponent<Image>();
    auto* hintAnimator = tips->gameObject()->AddComponent<Animator>();
    hintAnimator->SetState("Idle");
    auto* hintPulse = tips->gameObject()->AddComponent<UIAnimatorPulse>();
    hintPulse->animator = hintAnimator;
    hintPulse->pulsingStates = {"Suggest"};

    // The floating notice, on its own canvas over the popups (a key change made from a popup,
    // a skip or a rewarded advert, is seen flying off or into the counter), on a light strip.
    Transform* noticeCanvas = UiBuilder::CanvasRoot(scene, "NoticeCanvas", 20)->transform();
    RectTransform* stripBox =
        UiBuilder::ScreenBox(scene, "NoticeStrip", noticeCanvas, Edge::Centre, 540, 960, 300, 96);
    Image* strip = UiBuilder::AddPicture(stripBox, "art/popup_panel_small.svg");
    strip->color.a = 0.0f;
    RectTransform* noticeBox =
        UiBuilder::ScreenBox(scene, "GuideNotice", noticeCanvas, Edge::Centre, 540, 960, 1000, 120);
    Text* noticeText = UiBuilder::AddText(noticeBox, "", 46.0f, Color::Black());
    auto* notice = noticeBox->gameObject()->AddComponent<UIGuideNotice>();
    noticeBox->gameObject()->SetActive(false);
    auto* backing = stripBox->gameObject()->AddComponent<UINoticeBacking>();
    backing->notice = noticeText;
    backing->strip = strip;

    hud->childElements = {top->gameObject(), bottom->gameObject()};
    hud->moveValue = moves;
    hud->levelTitle = title;
    hud->keyNumText = keys;
    hud->objectiveText = objective;
    hud->skipButton = skip->gameObject();
    hud->topNormalMode = topNormal->gameObject();
    hud->bottomNormalMode = bottomNormal->gameObject();
    hud->topDemoMode = topDemo->gameObject();
    hud->bottomDemoMode = bottomDemo->gameObject();
    hud->goButton = go;
    hud->canRowSprite = UiBuilder::Art("art/go_on.svg");
    hud->cannotRowSprite = goImage->sprite;
    hud->hintButtonImage = tipsIcon;
    // The hint's price on its button, until it is bought (the controller says which).
    {
        const int hintCost =
            parts.data.content.settings ? parts.data.content.settings->HintCost() : 0;
        RectTransform* tag =
            UiBuilder::ChildBox(scene, "Price", tips->transform(), 48, -52, 92, 56);
        UiBuilder::AddPicture(tag, "art/hud_panel.svg");
        UiBuilder::AddPicture(
            UiBuilder::ChildBox(scene, "KeyIcon", tag->transform(), -20, 0, 40, 40), "art/key.svg");
        UiBuilder::AddText(UiBuilder::ChildBox(scene, "Cost", tag->transform(), 22, 1, 40, 52),
                           std::to_string(hintCost), 34.0f, Color::White(), UiBuilder::kTitleFont);
        hud->hintPrice = tag->gameObject();
    }
    hud->guideNotice = notice;
    hud->animGoButton = goAnimator;
    hud->animHintButton = hintAnimator;
    topDemo->gameObject()->SetActive(false);
    bottomDemo->gameObject()->SetActive(false);

    go->onClick.AddListener(hud, [hud] { hud->OnGoBtnClicked(); });
    reset->onClick.AddListener(hud, [hud] { hud->OnResetClicked(); });
    levels->onClick.AddListener(hud, [hud] { hud->OnLevelButtonClicked(); });
    settings->onClick.AddListener(hud, [hud] { hud->OnSettingsClicked(); });
    tips->onClick.AddListener(hud, [hud] { hud->OnTipsClicked(); });
    skip->onClick.AddListener(hud, [hud] { hud->OnSkipButtonClicked(); });
    stopDemo->onClick.AddListener(hud, [hud] { hud->OnStopDemoClicked(); });
    rules->onClick.AddListener(hud, [hud] { hud->OnRulesBtnClicked(); });
    parts.hud = hud;
}

}  // namespace Orlek::Tessaly
