// The start scene's wiring, as a content author would set it up in an editor.
#include "scenes/StartSceneBuilder.h"
#include "scenes/SceneFadeBuilder.h"

#include <memory>
#include <string>

#include "data/store/GameData.h"
#include "engine/render/Camera.h"
#include "engine/render/StaticLayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/StartScene.h"
#include "scenes/KeyboardPlayBuilder.h"
#include "scenes/SceneAudioBuilder.h"
#include "scenes/UiBuilder.h"

namespace Orlek::Tessaly {

using namespace Orlek::Engine;

using UiBuilder::Art;

StartSceneLook BuildStartSceneLook(Scene& scene) {
    GameObject* cameraObject = scene.CreateGameObject("Camera");
    cameraObject->AddComponent<Camera>()->backgroundColor = Color::FromBytes(0x9f, 0xd6, 0xf2);

    Transform* root = UiBuilder::CanvasRoot(scene, "Canvas", 0)->transform();

    auto* background =
        UiBuilder::Stretch(scene, "Background", root)->gameObject()->AddComponent<Image>();
    background->sprite = Art("art/sky.svg");
    background->raycastTarget = false;
    // Kept in one composed picture, so that the swinging title repaints over a copy of it.
    background->gameObject()->AddComponent<StaticLayer>();

    // The logo and the name swing together about the logo's centre.
    RectTransform* titleRect = UiBuilder::AnchoredBox(scene, "GameTitle", root, {0.5f, 0.5f},
                                                      {0.0f, 330.0f}, {720.0f, 380.0f});
    auto* logo = titleRect->gameObject()->AddComponent<Image>();
    logo->sprite = Art("art/logo.svg");
    logo->preserveAspect = true;
    logo->raycastTarget = false;
    auto* titleText = UiBuilder::AnchoredBox(scene, "TitleText", titleRect->transform(),
                                             {0.5f, 0.0f}, {0.0f, -90.0f}, {900.0f, 170.0f})
                          ->gameObject()
                          ->AddComponent<Text>();
    titleText->font = UiBuilder::kTitleFont;
    titleText->fontSize = 132.0f;
    titleText->color = Color::FromBytes(0x3d, 0x33, 0x50);
    titleText->raycastTarget = false;
    titleText->SetText("Tessaly");

    Image* fill = UiBuilder::ProgressBar(scene, "LoadingBar", root, {0.0f, -420.0f});
    fill->SetFillAmount(0.0f);
    auto* bar = fill->transform()->parent()->gameObject()->AddComponent<Slider>();
    bar->interactable = false;
    bar->SetValueWithoutNotify(0.0f);
    // A filled picture keeps the bar's rounded ends, where a stretched one would squash them.
    bar->onValueChanged.AddListener(fill, [fill](float value) { fill->SetFillAmount(value); });

    auto* loadingText = UiBuilder::AnchoredBox(scene, "LoadingText", root, {0.5f, 0.5f},
                                               {0.0f, -340.0f}, {800.0f, 70.0f})
                            ->gameObject()
                            ->AddComponent<Text>();
    loadingText->fontSize = 44.0f;
    loadingText->color = Color::White();
    loadingText->raycastTarget = false;
    loadingText->SetText("Loading...");

    auto* version = UiBuilder::AnchoredBox(scene, "VersionText", root, {0.5f, 0.0f}, {0.0f, 80.0f},
                                           {600.0f, 60.0f})
                        ->gameObject()
                        ->AddComponent<Text>();
    version->fontSize = 36.0f;
    version->color = Color::White();
    version->raycastTarget = false;

    return StartSceneLook{bar, version, titleRect->gameObject()};
}

void BuildStartScene(Scene& scene, GameData& data) {
    const StartSceneLook look = BuildStartSceneLook(scene);
    auto* start = scene.CreateGameObject("StartScene")->AddComponent<StartScene>();
    start->loadingBar = look.loadingBar;
    start->levelDataMain = data.levelDataMain;
    start->userData = data.userData;
    start->gameSetting = data.content.settings;
    start->versionText = look.versionText;
    start->gameTitle = look.gameTitle;
    // The start scene has a tune of its own; the game scene's music starts afresh after it.
    BuildStartMusic(scene, data.userData);
    // Nothing to press while loading, but Esc still asks whether to quit.
    BuildSceneSfx(scene, data.userData);
    start->pendingQuestion = QuitQuestion(*BuildKeyboardPlay(scene, nullptr, nullptr));
    BuildSceneFadeIn(scene);
}

void RegisterStartScene(SceneManager& scenes, GameData& data) {
    scenes.Register(kStartScene, [&data](Scene& scene) { BuildStartScene(scene, data); });
}

}  // namespace Orlek::Tessaly
