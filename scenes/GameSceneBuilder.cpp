// The game scene's wiring: world, HUD and popups, then the level controller, the game manager,
// the sound players and the hint timers with every reference they need.
#include "scenes/GameSceneBuilder.h"
#include "scenes/SceneFadeBuilder.h"

#include "data/GameSettingSO.h"
#include "data/store/GameData.h"
#include "engine/render/StaticLayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "flow/DailyRewardManager.h"
#include "flow/GameManager.h"
#include "flow/PlaySfxController.h"
#include "flow/SfxController.h"
#include "play/Boat.h"
#include "play/ControllerMain.h"
#include "play/RandomPosition.h"
#include "play/TimeManager.h"
#include "scenes/GameSceneParts.h"
#include "scenes/HouseAdScreenBuilder.h"
#include "scenes/ReviewCardBuilder.h"
#include "scenes/SceneAudioBuilder.h"
#include "services/review/ReviewClient.h"
#include "ui/UIDailyReward.h"
#include "ui/UIFailPopup.h"
#include "ui/UIHUD.h"
#include "ui/UILevelsPopup.h"
#include "ui/UINoAdsPopup.h"
#include "ui/UIRulesPopup.h"
#include "ui/UISettings.h"
#include "ui/UISkipPopup.h"
#include "ui/UISuccessPopup.h"
#include "ui/UISuggestRewardedPopup.h"
#include "ui/UITipsPopup.h"
#include "ui/UITutorialPopup.h"

namespace Orlek::Tessaly {

using namespace Orlek::Engine;

// Builds the game scene in two passes: the part builders make objects and leave pointers in a
// shared GameSceneParts, then the managers and the level controller are created and given those
// pointers. The order counts. The fail popup takes the backdrop pointer from the parts, and the
// keyboard step reads the HUD and the settings popup and looks for overlays among the scene's root
// objects, so it comes after the review card and the advert screen. RegisterGameScene hands the
// same build to the scene manager as a callback.
void BuildGameScene(Scene& scene, GameData& data) {
    RegisterCharacterTemplates();
    GameSceneParts parts{scene, data};
    BuildGameWorld(parts);
    MarkStatic(scene, "Scenery");  // drawn once into one picture, moving parts on top
    BuildGameHud(parts);
    BuildGamePopups(parts);
    BuildTutorial(parts);
    BuildReviewCard(scene);
    BuildHouseAdScreen(scene);
    BuildKeyboardPlay(parts);
    BuildSceneFadeIn(scene);

    GameObject* managers = scene.CreateGameObject("GameManager");
    // Made before the controller, because the controller and the rewarded offer are both given
    // this one TimeManager.
    auto* timeManager = managers->AddComponent<TimeManager>();
    const SceneAudio audio = BuildSceneAudio(scene, data.userData, managers->transform());
    auto* review = managers->AddComponent<ReviewClient>();

    auto* controller =
        scene.CreateGameObject("Controller")->AddComponent<Problem01::ControllerMain>();
    controller->levelDataMain = data.levelDataMain;
    // Pointers are copied as they stand: a part whose builder had not run would arrive here as
    // null, so the builders above must come first.
    controller->boat = parts.boat;
    controller->gameSettings = data.content.settings;
    controller->timeManager = timeManager;
    controller->winParticleContainer = parts.winParticles;
    controller->failPopup = parts.failPopup;
    controller->successPopup = parts.successPopup;
    controller->tipsPopup = parts.tipsPopup;
    controller->skipPopup = parts.skipPopup;
    controller->rulesPopup = parts.rulesPopup;
    controller->suggestRewardedPopup = parts.suggestRewardedPopup;
    // The popups are built before there is a TimeManager, so the offer gets its timer here.
    parts.suggestRewardedPopup->timeManager = timeManager;
    controller->ranOriginalPos = parts.ranOriginal;
    controller->ranDestinationPos = parts.ranDestination;
    controller->tutorialPopup = parts.tutorialPopup;
    controller->hud = parts.hud;
    // The controller picks the level and sets up the HUD before the game manager makes the cast.
    controller->SetExecutionOrder(-10);

    controller->sounds = audio.sfx;
    controller->playSounds = audio.playSfx;

    auto* gm = managers->AddComponent<GameManager>();
    // The controller and the game manager point at each other, so this half of the link waits
    // until the manager exists.
    controller->levelHost = gm;
    gm->controller = controller;
    gm->gameSettings = data.content.settings;
    gm->userData = data.userData;
    gm->levelDataMain = data.levelDataMain;
    gm->levelsPopup = parts.levelsPopup;
    gm->charactersParentTransform = parts.characters;
    gm->shadowsParentTransform = parts.reflections;
    gm->bubbleTopTemplate = "BubbleTop";
    gm->tutorialPopup = parts.tutorialPopup;
    gm->settingPopup = parts.settingsPopup;
    gm->noAdsPopup = parts.noAdsPopup;
    gm->reviewClient = review;

    auto* dailyReward = managers->AddComponent<DailyRewardManager>();
    dailyReward->rewardMaster = data.content.dailyReward;
    dailyReward->userData = data.userData;
    dailyReward->dailyRewardPopup = parts.dailyRewardPopup;
}

// Reads the scene name at once, so the settings must be set before this call. The lambda holds
// only a reference to `data` and reads the records when the scene is built.
void RegisterGameScene(SceneManager& scenes, GameData& data) {
    scenes.Register(data.content.settings->GameSceneName(),
                    [&data](Scene& scene) { BuildGameScene(scene, data); });
}

}  // namespace Orlek::Tessaly
