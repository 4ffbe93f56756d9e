// The parts of the game scene that its builder wires together (builder use only).
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace Orlek::Tessaly {

struct GameData;
class Boat;
class RandomPosition;
class UIHUD;
class UIFailPopup;
class UISuccessPopup;
class UISkipPopup;
class UITipsPopup;
class UIRulesPopup;
class UILevelsPopup;
class UISettings;
class UISuggestRewardedPopup;
class UINoAdsPopup;
class UITutorialPopup;
class UIShowAdsGetHint;
class UIDailyReward;

/// What the world, interface and wiring steps hand each other.
struct GameSceneParts {
    Engine::Scene& scene;
    GameData& data;

    // The world.
    Boat* boat = nullptr;
    RandomPosition* ranOriginal = nullptr;
    RandomPosition* ranDestination = nullptr;
    Engine::Transform* characters = nullptr;
    Engine::Transform* reflections = nullptr;
    Engine::GameObject* failBackdrop = nullptr;
    Engine::GameObject* winParticles = nullptr;

    // The interface.
    Engine::Transform* worldCanvas = nullptr;
    UIHUD* hud = nullptr;
    UIFailPopup* failPopup = nullptr;
    UISuccessPopup* successPopup = nullptr;
    UISkipPopup* skipPopup = nullptr;
    UITipsPopup* tipsPopup = nullptr;
    UIRulesPopup* rulesPopup = nullptr;
    UILevelsPopup* levelsPopup = nullptr;
    UISettings* settingsPopup = nullptr;
    UISuggestRewardedPopup* suggestRewardedPopup = nullptr;
    UINoAdsPopup* noAdsPopup = nullptr;
    UITutorialPopup* tutorialPopup = nullptr;
    UIShowAdsGetHint* showAdsGetHint = nullptr;
    UIDailyReward* dailyRewardPopup = nullptr;
};

/// The still river pictures (sky, water, banks, waves, trees, bush, reeds) under `root`, in
/// design pixels; the drifting water goes under `waterParent` (nullptr: a root object).
void BuildSceneryPictures(Engine::Scene& scene, Engine::Transform* root,
                          Engine::Transform* waterParent);
/// Sky, banks, water, boat with seats and load display, bank spots, the characters' parent.
void BuildGameWorld(GameSceneParts& parts);
/// The HUD canvas.
void BuildGameHud(GameSceneParts& parts);
/// The popup canvas.
void BuildGamePopups(GameSceneParts& parts);
/// Keyboard play: the quit question, the focus and hover rings (after the HUD).
void BuildKeyboardPlay(GameSceneParts& parts);
/// The first-level tutorial overlay (after the world and the HUD it points at).
void BuildTutorial(GameSceneParts& parts);

}  // namespace Orlek::Tessaly
