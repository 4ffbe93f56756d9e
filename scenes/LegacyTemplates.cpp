// Templates the level scene files instantiate: the river pictures, the standard HUD and popups
// (the same ones the current game scene builds), the house adverts' screen, the sound players and
// the win confetti.
#include <algorithm>
#include <string>
#include <vector>

#include "data/store/GameData.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StaticLayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "presentation/WinConfetti.h"
#include "presentation/WorldDrawOrder.h"
#include "scenes/GameSceneParts.h"
#include "scenes/HouseAdScreenBuilder.h"
#include "scenes/LegacyScenes.h"
#include "scenes/SceneAudioBuilder.h"
#include "scenes/UiBuilder.h"

namespace Orlek::Tessaly {

using namespace Orlek::Engine;

namespace {

constexpr float kLevelScenePixelsPerUnit = 100.0f;

// Runs `build`, which makes root objects of the scene, and moves those new roots under `root`
// keeping their local placement, so that one template instance holds them all.
template <class Build>
void AdoptNewRoots(GameObject& root, Build&& build) {
    Scene& scene = *root.scene();
    const std::vector<GameObject*> before = scene.rootGameObjects();
    build(scene);
    for (GameObject* made : scene.rootGameObjects()) {
        if (made == &root || std::find(before.begin(), before.end(), made) != before.end()) {
            continue;
        }
        made->transform()->SetParent(root.transform(), false);
    }
}

void BuildHud(GameObject& root, GameData& data) {
    AdoptNewRoots(root, [&data](Scene& scene) {
        GameSceneParts parts{scene, data};
        BuildGameHud(parts);
    });
}

// The popups with the fail popup's world dimming: a picture over the whole river, drawn on the
// layer of the characters who broke a rule, under them.
void BuildPopups(GameObject& root, GameData& data) {
    AdoptNewRoots(root, [&data](Scene& scene) {
        GameSceneParts parts{scene, data};
        GameObject* dim = scene.CreateGameObject("FailBackdrop");
        auto* picture = dim->AddComponent<SpriteRenderer>();
        // Level scenes place 100 design pixels in a world unit: the 64-pixel picture is scaled
        // to cover the 1080 x 1920 screen there, and is rasterised at that size.
        picture->sprite = UiBuilder::Art("art/dim.svg");
        if (picture->sprite) {
            picture->sprite->SetPixelsPerUnit(kLevelScenePixelsPerUnit);
        }
        picture->sortingLayerName = "WorldSpaceUI";
        picture->sortingOrder = -1000000;
        dim->transform()->SetLocalScale(Vector3{1080.0f / 64.0f, 1920.0f / 64.0f, 1.0f});
        dim->SetActive(false);
        parts.failBackdrop = dim;
        BuildGamePopups(parts);
    });
}

void BuildAudio(GameObject& root, GameData& data) {
    BuildSceneAudio(*root.scene(), data.userData, root.transform());
}

// Four confetti effects, one per colour, in design pixels.
void BuildWinParticles(GameObject& root) {
    Scene& scene = *root.scene();
    for (int i = 1; i <= 4; ++i) {
        GameObject* effect =
            scene.CreateGameObject("Confetti" + std::to_string(i), root.transform());
        auto* confetti = effect->AddComponent<ParticleSystem>();
        SetUpConfetti(*confetti, UiBuilder::WorldArt("art/confetti_" + std::to_string(i) + ".svg"),
                      i, 1080.0f, 1920.0f);
        confetti->sortingLayerName = "WorldSpaceUI";
        confetti->sortingOrder = WorldDrawOrder::kConfetti;
    }
}

// The boat's load label: a bar with the load as "{0}%" over it. Its root is the label's box;
// the scene puts it on a canvas and makes it follow the boat.
void BuildBoatLoadLabel(GameObject& root) {
    Scene& scene = *root.scene();
    auto* box = root.AddComponent<RectTransform>();
    box->SetSizeDelta({200.0f, 40.0f});
    UiBuilder::AddPicture(UiBuilder::ChildBox(scene, "LoadBar", root.transform(), 0, 0, 200, 40),
                          "art/bar_small_bg.svg");
    UiBuilder::AddPicture(
        UiBuilder::ChildBox(scene, "LoadTextBack", root.transform(), 0, 0, 128, 32),
        "art/hud_panel.svg")
        ->color = Color{0.45f, 0.45f, 0.45f, 1.0f};
    UiBuilder::AddText(UiBuilder::ChildBox(scene, "LoadText", root.transform(), 0, 1, 200, 40),
                       "0%", 28.0f, Color::White());
}

}  // namespace

void RegisterLegacyTemplates(GameData& data) {
    Templates::Register("BoatLoadLabel", BuildBoatLoadLabel);
    Templates::Register("RiverScenery", [](GameObject& root) {
        // The still pictures are drawn once into one picture, moving parts on top; the drifting
        // water keeps changing, so it lies beside them, out of that picture.
        GameObject* still = root.scene()->CreateGameObject("Still", root.transform());
        still->AddComponent<StaticLayer>();
        BuildSceneryPictures(*root.scene(), still->transform(), root.transform());
    });
    Templates::Register("StandardHud", [&data](GameObject& root) { BuildHud(root, data); });
    Templates::Register("StandardPopups", [&data](GameObject& root) { BuildPopups(root, data); });
    Templates::Register("SceneAudio", [&data](GameObject& root) { BuildAudio(root, data); });
    Templates::Register("WinParticles", BuildWinParticles);
    // Its card, banner and driver are roots of the scene, drawn over every other canvas.
    Templates::Register("HouseAdScreen",
                        [](GameObject& root) { BuildHouseAdScreen(*root.scene()); });
}

}  // namespace Orlek::Tessaly
