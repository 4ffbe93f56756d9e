// The game scene's world: scenery, boat, bank spots and the parents of characters and
// reflections. Positions follow the art's composition notes (design pixels, y down).
#include <algorithm>
#include <string>
#include <vector>

#include "core/ClickListener.h"
#include "data/RiverSceneLayout.h"
#include "data/store/GameData.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "play/Boat.h"
#include "play/BoatTapHandler.h"
#include "play/RandomPosition.h"
#include "presentation/BoatLook.h"
#include "presentation/LandingSplash.h"
#include "presentation/Water2DScript.h"
#include "presentation/WaterReflectableSprite.h"
#include "presentation/WinConfetti.h"
#include "presentation/WorldDrawOrder.h"
#include "scenes/GameSceneParts.h"
#include "scenes/UiBuilder.h"
#include "ui/UIFollowWorld.h"

namespace Orlek::Tessaly {

using namespace Orlek::Engine;
using UiBuilder::WorldArt;

namespace {

// One world unit per design pixel: the boat's speed setting is in pixels per second.
constexpr float kPixelsPerUnit = 1.0f;
constexpr float kCameraHalfHeight = 960.0f;

// Design pixels (top-left origin, y down) to world units (origin at the centre, y up).
Vector3 World(float x, float y) {
    return {(x - 540.0f) / kPixelsPerUnit, (960.0f - y) / kPixelsPerUnit, 0.0f};
}

using Point = DesignPoint;

// The boat picture's waterline centre, in its own pixels.
constexpr float kBoatPivotX = 320.0f;
constexpr float kBoatPivotY = 215.0f;
constexpr float kBoatHeight = 260.0f;
// Where the far bank meets the water (design pixels from the top).
constexpr float kFarWaterline = 720.0f;

SpriteRenderer* Picture(Scene& scene, const std::string& name, Transform* parent,
                        const std::string& art, Vector3 position, int order, float pivotX = 0.5f,
                        float pivotY = 0.5f) {
    GameObject* object = scene.CreateGameObject(name, parent);
    object->transform()->SetPosition(position);
    auto* r = object->AddComponent<SpriteRenderer>();
    r->sprite = WorldArt(art, pivotX, pivotY);
    r->sortingOrder = order;
    return r;
}

RandomPosition* Bank(Scene& scene, const std::string& name, const std::vector<Point>& anchors,
                     size_t needed, float rowStep) {
    GameObject* bank = scene.CreateGameObject(name);
    auto* picker = bank->AddComponent<RandomPosition>();
    std::vector<Point> spots = anchors;
    // A cast larger than the authored rows gets further rows behind the last one.
    for (size_t i = 0; spots.size() < needed; ++i) {
        const Point& from = anchors[i % anchors.size()];
        spots.push_back({from.x, from.y + rowStep * static_cast<float>(1 + i / anchors.size())});
    }
    for (size_t i = 0; i < spots.size(); ++i) {
        GameObject* spot = scene.CreateGameObject("Spot" + std::to_string(i), bank->transform());
        spot->transform()->SetPosition(World(spots[i].x, spots[i].y));
        picker->listTrans.emplace_back(spot->transform());
    }
    return picker;
}

}  // namespace

void BuildSceneryPictures(Scene& scene, Transform* root, Transform* waterParent) {
    // The design picture is 1080 x 1920; a screen of another shape shows more around it: the
    // sky, the river and the banks reach its edges (the banks' far sides are grass).
    const float wide = static_cast<float>(Screen::width()) / 1080.0f;
    const float extraY = std::max(0.0f, (static_cast<float>(Screen::height()) - 1920.0f) * 0.5f);
    const auto widen = [wide](SpriteRenderer* r, float tall = 1.0f) {
        r->transform()->SetLocalScale(Vector3{wide, tall, 1.0f});
        return r;
    };
    widen(Picture(scene, "Sky", root, "art/sky.svg", World(540, 960), -3000),
          (1920.0f + 2.0f * extraY) / 1920.0f);
    // The drifting water changes, so it stays out of the still scenery.
    SpriteRenderer* water =
        widen(Picture(scene, "Water", waterParent, "art/water.svg", World(540, 960), -2900));
    water->gameObject()->AddComponent<Water2DScript>();
    widen(Picture(scene, "BankTop", root, "art/bank_top.svg", World(540, 520), -2800));
    // The near bank grows downward from the water's edge.
    widen(Picture(scene, "BankBottom", root, "art/bank_bottom.svg", World(540, 1200), -2800, 0.5f,
                  1.0f),
          (720.0f + extraY) / 720.0f);
    widen(Picture(scene, "WavesTop", root, "art/waves.svg", World(540, 720), -2700))->flipY = true;
    widen(Picture(scene, "WavesBottom", root, "art/waves.svg", World(540, 1200), -2700));
    struct Prop {
        const char* name;
        const char* art;
        float x;
        float y;
        float scale;
    };
    const Prop props[] = {{"TreeLeft", "art/tree.svg", 70, 545, 0.45f},
                          {"TreeRight", "art/tree.svg", 1010, 545, 0.42f},
                          {"Bush", "art/bush.svg", 560, 500, 0.5f},
                          {"ReedsLeft", "art/reeds.svg", 60, 1262, 0.8f},
                          {"ReedsRight", "art/reeds.svg", 1025, 1262, 0.8f}};
    for (const Prop& p : props) {
        const Vector3 at = World(p.x, p.y);
        SpriteRenderer* r =
            Picture(scene, p.name, root, p.art, at, WorldDrawOrder::ForHeight(at.y), 0.5f, 0.0f);
        r->transform()->SetLocalScale(Vector3{p.scale, p.scale, 1.0f});
        if (at.y > World(0, kFarWaterline).y) {
            // On the far bank: mirrored about its waterline, into the river.
            auto* mirror = r->gameObject()->AddComponent<WaterReflectableSprite>();
            mirror->localPosition = {0.0f, 2.0f * (World(0, kFarWaterline).y - at.y), 0.0f};
            mirror->spriteLayer = "Default";
            mirror->spriteLayerOrder = WorldDrawOrder::kReflection;
            mirror->reflectionAlpha = 0.35f;
        }
    }
}

namespace {

void BuildScenery(Scene& scene) {
    // The drifting water changes, so it stays out of the still scenery.
    BuildSceneryPictures(scene, scene.CreateGameObject("Scenery")->transform(), nullptr);
}

void BuildBoat(GameSceneParts& parts, int seats) {
    Scene& scene = parts.scene;
    GameObject* moorOriginal = scene.CreateGameObject("MooringOriginal");
    moorOriginal->transform()->SetPosition(World(540, 1150));
    GameObject* moorDestination = scene.CreateGameObject("MooringDestination");
    moorDestination->transform()->SetPosition(World(540, 790));

    const float pivotY = (kBoatHeight - kBoatPivotY) / kBoatHeight;
    SpriteRenderer* hull =
        Picture(scene, "Boat", nullptr, "art/boat.svg", World(540, 1150), 0, 0.5f, pivotY);
    GameObject* boatObject = hull->gameObject();
    SpriteRenderer* front = Picture(scene, "BoatFront", boatObject->transform(),
                                    "art/boat_front.svg", World(540, 1150), 0, 0.5f, pivotY);
    auto* boatMirror = boatObject->AddComponent<WaterReflectableSprite>();
    boatMirror->localPosition = {0.0f, 0.0f, 0.0f};  // the picture's pivot is its waterline
    boatMirror->localScale = {1.0f, -0.9f, 1.0f};
    boatMirror->spriteLayer = "Default";
    boatMirror->spriteLayerOrder = WorldDrawOrder::kReflection;
    boatMirror->reflectionAlpha = 0.4f;
    auto* look = boatObject->AddComponent<BoatLook>();
    look->back = hull;
    look->front = front;
    // A tap on the hull is Go: the hull's front board is drawn over the seated characters'
    // legs, so it takes the tap there, as the player sees it; above it the characters do.
    // The hull front in boat.svg: x 12..628, y 146..252 (y down, pivot at 320, 215).
    const Vector2 hullSize{616.0f / kPixelsPerUnit, 106.0f / kPixelsPerUnit};
    const Vector2 hullCentre{0.0f, (kBoatPivotY - 199.0f) / kPixelsPerUnit};
    for (GameObject* part : {boatObject, front->gameObject()}) {
        auto* hitArea = part->AddComponent<BoxCollider2D>();
        hitArea->size = hullSize;
        hitArea->offset = hullCentre;
    }

    auto* boat = boatObject->AddComponent<Boat>();
    boat->isBoat = true;
    boat->gameSettings = parts.data.content.settings;
    boat->originalPos = moorOriginal->transform();
    boat->destinationPos = moorDestination->transform();
    const std::vector<float> xs = BoatSeatXs(seats);
    for (size_t i = 0; i < xs.size(); ++i) {
        GameObject* seat =
            scene.CreateGameObject("Seat" + std::to_string(i), boatObject->transform());
        seat->transform()->SetLocalPosition(Vector3{(xs[i] - kBoatPivotX) / kPixelsPerUnit,
                                                    (kBoatPivotY - 185.0f) / kPixelsPerUnit, 0.0f});
        boat->slotTransforms.emplace_back(seat->transform());
    }
    // A splash at both ends of the hull when it lands.
    auto* splash = boatObject->AddComponent<LandingSplash>();
    for (const float side : {-1.0f, 1.0f}) {
        GameObject* end = scene.CreateGameObject(side < 0.0f ? "SplashBow" : "SplashStern",
                                                 boatObject->transform());
        end->transform()->SetLocalPosition(Vector3{side * 250.0f, -10.0f, 0.0f});
        auto* effect = end->AddComponent<ParticleSystem>();
        SetUpSplash(*effect, WorldArt("art/sparkle.svg"), side, side < 0.0f ? 11u : 12u);
        effect->sortingOrder = WorldDrawOrder::kSplash;
        splash->ends.emplace_back(effect);
    }
    auto* tap = boatObject->AddComponent<BoatTapHandler>();
    tap->boat = boat;
    boatObject->AddComponent<Core::ClickListener>();
    parts.boat = boat;

    // The load display is interface text, so it lives on a canvas and follows the hull's plate.
    GameObject* canvasObject = UiBuilder::CanvasRoot(scene, "WorldCanvas", -1)->gameObject();
    parts.worldCanvas = canvasObject->transform();
    RectTransform* display =
        UiBuilder::ChildBox(scene, "BoatLoad", canvasObject->transform(), 0, 0, 200, 40);
    auto* follow = display->gameObject()->AddComponent<UIFollowWorld>();
    follow->target = boatObject->transform();
    follow->localPoint = Vector3{0.0f, (kBoatPivotY - 188.0f) / kPixelsPerUnit, 0.0f};
    UiBuilder::AddPicture(
        UiBuilder::ChildBox(scene, "LoadBar", display->transform(), 0, 0, 200, 40),
        "art/bar_small_bg.svg");
    Image* fill = UiBuilder::AddPicture(
        UiBuilder::ChildBox(scene, "LoadFill", display->transform(), 0, 0, 190, 30),
        "art/bar_small_fill.svg");
    fill->type = Image::Type::Filled;
    fill->SetFillAmount(0.0f);
    // A dark pill under the figure, so that white and the full load's amber read on the green.
    UiBuilder::AddPicture(
        UiBuilder::ChildBox(scene, "LoadTextBack", display->transform(), 0, 0, 184, 32),
        "art/hud_panel.svg")
        ->color = Color{0.45f, 0.45f, 0.45f, 1.0f};
    Text* label = UiBuilder::AddText(
        UiBuilder::ChildBox(scene, "LoadText", display->transform(), 0, 1, 200, 40), "0%", 28.0f,
        Color::White());
    boat->loadText = label;
    boat->loadImageSlider = fill;
}

}  // namespace

void BuildGameWorld(GameSceneParts& parts) {
    Scene& scene = parts.scene;
    GameObject* cameraObject = scene.CreateGameObject("Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->backgroundColor = Color::FromBytes(0x9f, 0xd6, 0xf2);
    // One world unit per screen point, whatever the screen's shape.
    camera->orthographicSize =
        std::max(kCameraHalfHeight, static_cast<float>(Screen::height()) * 0.5f);

    BuildScenery(scene);
    const LevelMaster1SO& level = parts.data.levelDataMain->CurrLevelMaster().LevelMaster();
    BuildBoat(parts, level.SlotNum());

    const size_t cast = level.CharactersConfig().size();
    parts.ranOriginal = Bank(scene, "OriginalBank", kNearBankSpots, cast, kNearBankRowStep);
    parts.ranDestination = Bank(scene, "DestinationBank", kFarBankSpots, cast, kFarBankRowStep);

    parts.characters = scene.CreateGameObject("Characters")->transform();
    parts.reflections = scene.CreateGameObject("Reflections")->transform();

    // The fail popup's dimming layer is in the world, so that the characters who broke the rule
    // can be drawn over it.
    SpriteRenderer* dim = Picture(scene, "FailBackdrop", nullptr, "art/dim.svg", Vector3{},
                                  WorldDrawOrder::kFailBackdrop);
    dim->transform()->SetLocalScale(Vector3{static_cast<float>(Screen::width()) / 64.0f,
                                            static_cast<float>(Screen::height()) / 64.0f, 1.0f});
    parts.failBackdrop = dim->gameObject();
    parts.failBackdrop->SetActive(false);

    // Four effects, one per confetti colour, over the whole visible view.
    parts.winParticles = scene.CreateGameObject("WinParticles");
    for (int i = 1; i <= 4; ++i) {
        GameObject* effect =
            scene.CreateGameObject("Confetti" + std::to_string(i), parts.winParticles->transform());
        auto* confetti = effect->AddComponent<ParticleSystem>();
        SetUpConfetti(*confetti, WorldArt("art/confetti_" + std::to_string(i) + ".svg"), i,
                      static_cast<float>(Screen::width()), camera->orthographicSize * 2.0f);
        confetti->sortingOrder = WorldDrawOrder::kConfetti;
    }
}

}  // namespace Orlek::Tessaly
