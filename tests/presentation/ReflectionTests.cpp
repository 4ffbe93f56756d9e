// Water reflections: placement from the authored offset and the source's scale, the copied look,
// the character mirror handed over by the game manager, the drifting water, and the mirrors
// following the cast of the real game scene through a crossing, frame by frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/event/EventManager.h"
#include "data/store/GameData.h"
#include "data/store/LevelDataMainSO.h"
#include "engine/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/FindObject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "play/Passenger.h"
#include "play/PlayEvents.h"
#include "presentation/Water2DScript.h"
#include "presentation/WaterReflectableMesh.h"
#include "presentation/WaterReflectableMesh1.h"
#include "presentation/WaterReflectableSprite.h"
#include "scenes/GameSceneBuilder.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TestDataDir.h"

namespace Orlek::Tessaly {
namespace {

// Builds small scenes by hand, steps the runtime at a fixed 60 frames a second, and compares a
// mirror object with the source it copies. The pattern is to change the source, step once, then
// read the mirror, because the mirrors catch up during a step and not at the moment of the change.
// The fixture's tests pin the exact offsets and scale factors on single objects. The last test
// loads the game scene without the fixture and checks the same relation on three characters for
// 180 frames.
constexpr float kFrameTime = 1.0f / 60.0f;

// Compares axis by axis within 1e-3, which absorbs float rounding in the scale products. These are
// EXPECT checks, so a miss on x still reports y and z, and `what` tells apart several calls in one
// test.
void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// Each test gets its own runtime and active scene, because gtest constructs the fixture anew for
// every test. Objects left behind by one test therefore can't answer another's name lookup.
class ReflectionTest : public ::testing::Test {
protected:
    Engine::Runtime runtime;
    // Must stay declared after `runtime`, since members are initialised in declaration order and
    // this reference is taken from it. It keeps naming the scene that was active at construction,
    // so these tests add objects to that scene and don't load another.
    Engine::Scene& scene = runtime.scenes().activeScene();

    void SetUp() override {
        Engine::Application::SetContentDir(std::string(TESSALY_SOURCE_DIR) + "/content");
    }
    // Returns the first object with this exact name, or null when there is none. The null result
    // is itself checked, once a mirror should have gone with its source.
    Engine::GameObject* Named(const std::string& name) const {
        for (Engine::GameObject* o : scene.allGameObjects()) {
            if (o->name() == name) {
                return o;
            }
        }
        return nullptr;
    }
};

// Checks the offset at two scales to show that it grows with the source: 0.25 below at scale 2 and
// 0.5 below at scale 4, which is 0.125 for each unit of scale.
TEST_F(ReflectionTest, ASpriteMirrorKeepsItsOffsetAtTheCreatedScaleAndFollowsTheLook) {
    Engine::GameObject* tree = scene.CreateGameObject("Tree");
    tree->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    tree->transform()->SetPosition({10.0f, 5.0f, 0.0f});
    auto* source = tree->AddComponent<Engine::SpriteRenderer>();
    source->sprite = Engine::Sprite::Create("tree", 10, 10);
    source->color = Engine::Color{1.0f, 1.0f, 1.0f, 0.5f};
    tree->AddComponent<WaterReflectableSprite>();
    // The mirror is looked up only after this step, which gives the new component a frame to
    // create it under the source's name plus "Reflection".
    runtime.Step(kFrameTime);
    Engine::GameObject* mirror = Named("TreeReflection");
    ASSERT_NE(mirror, nullptr);
    // The mirror is a sibling of the tree and not its child, so it doesn't inherit the tree's
    // scale. That is why its own position and scale have to be updated when the tree changes.
    EXPECT_EQ(mirror->transform()->parent(), tree->transform()->parent());
    ExpectNear(mirror->transform()->position(), {10.0f, 4.75f, 0.0f}, "0.25 below");
    auto* look = mirror->GetComponent<Engine::SpriteRenderer>();
    EXPECT_NEAR(look->color.a, 0.3f, 1e-5f);
    EXPECT_EQ(look->sortingLayerName, "Water");
    EXPECT_EQ(look->sortingOrder, -1);

    // Scale, flip and picture change together before a single step, so all three must be copied in
    // the same frame. The expected scale is 0.9 of the source with y negated: 4 gives 3.6 and
    // -3.6, and z goes from 1 to 0.9.
    tree->transform()->SetLocalScale({4.0f, 4.0f, 1.0f});
    source->flipX = true;
    source->sprite = Engine::Sprite::Create("tree-autumn", 10, 10);
    runtime.Step(kFrameTime);
    ExpectNear(mirror->transform()->position(), {10.0f, 4.5f, 0.0f}, "0.5 below");
    ExpectNear(mirror->transform()->localScale(), {3.6f, -3.6f, 0.9f}, "mirrored scale");
    EXPECT_TRUE(look->flipX);
    EXPECT_EQ(look->sprite, source->sprite);

    // An authored picture stays whatever the source shows; the object goes with its source.
    tree->GetComponent<WaterReflectableSprite>()->sprite = Engine::Sprite::Create("still", 4, 4);
    source->sprite = Engine::Sprite::Create("tree-winter", 10, 10);
    runtime.Step(kFrameTime);
    EXPECT_EQ(look->sprite->path(), "still");
    // The step after Destroy lets the removal take effect before the lookup. `mirror` and `look`
    // must not be used from here on, as their object is expected to be gone.
    Engine::Destroy(tree);
    runtime.Step(kFrameTime);
    EXPECT_EQ(Named("TreeReflection"), nullptr);
}

// This mirror doesn't create its object but is given one through InitAfterInstantiate. The first
// step runs without it, to show that the component tolerates the wait and leaves the shadow's
// scale alone.
TEST_F(ReflectionTest, ACharacterMirrorWaitsForItsObjectThenFollowsAndPlaysTheSameAnimation) {
    Engine::GameObject* goat = scene.CreateGameObject("Goat");
    auto* skeleton = goat->AddComponent<Engine::SkeletonAnimation>();
    skeleton->skeletonData = Engine::SkeletonData::FromPictures("art/goat.svg", "art/goat_win.svg");
    skeleton->Initialize();
    skeleton->SetAnimation(0, "idle", true);
    auto* mirror = goat->AddComponent<WaterReflectableMesh1>();
    mirror->currentSkeletalGraphic = skeleton;
    Engine::GameObject* shadow = scene.CreateGameObject("GoatReflection");
    auto* shadowSkeleton = shadow->AddComponent<Engine::SkeletonAnimation>();
    shadow->transform()->SetLocalScale({});
    runtime.Step(kFrameTime);
    ExpectNear(shadow->transform()->localScale(), {}, "untouched before the hand-over");

    // From here the component drives the shadow. At scale 2 the shadow sits 0.5 lower, so y goes
    // from 50 to 49.5, and its scale is 2 * 0.75 = 1.5 with y negated.
    mirror->InitAfterInstantiate(shadow);
    goat->transform()->SetPosition({100.0f, 50.0f, 0.0f});
    goat->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    runtime.Step(kFrameTime);
    EXPECT_TRUE(shadow->activeSelf());
    ExpectNear(shadow->transform()->position(), {100.0f, 49.5f, 0.0f}, "offset at scale 2");
    ExpectNear(shadow->transform()->localScale(), {1.5f, -1.5f, 1.5f}, "scale x (0.75, -0.75)");
    EXPECT_EQ(shadowSkeleton->AnimationName(), "idle");
    // The test never gives the shadow a skeleton of its own, so equality here means the data came
    // from the goat.
    EXPECT_EQ(shadowSkeleton->skeletonData, skeleton->skeletonData);

    skeleton->SetAnimation(0, "victory", true);
    runtime.Step(kFrameTime);
    EXPECT_EQ(shadowSkeleton->AnimationName(), "victory");
}

// Unlike the character mirror above, this one is handed neither a source skeleton nor a target,
// and makes "CatReflection" itself. The time scale of 2 is set before the first step so that the
// copy can be seen to take it over.
TEST_F(ReflectionTest, ASkeletonMirrorBesideItsSourceCopiesItsRigAndSwitchesWithIt) {
    Engine::GameObject* cat = scene.CreateGameObject("Cat");
    auto* skeleton = cat->AddComponent<Engine::SkeletonAnimation>();
    skeleton->skeletonData = Engine::SkeletonData::FromPictures("art/cat.svg", "art/cat_win.svg");
    skeleton->timeScale = 2.0f;
    skeleton->SetAnimation(0, "idle", true);
    auto* mirror = cat->AddComponent<WaterReflectableMesh>();
    runtime.Step(kFrameTime);
    Engine::GameObject* reflection = Named("CatReflection");
    ASSERT_NE(reflection, nullptr);
    auto* copy = reflection->GetComponent<Engine::SkeletonAnimation>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->skeletonData, skeleton->skeletonData);
    EXPECT_EQ(copy->timeScale, 2.0f);
    EXPECT_EQ(mirror->sortingGroup->sortingLayerName, "Water");
    skeleton->SetAnimation(0, "victory", true);
    runtime.Step(kFrameTime);
    EXPECT_EQ(copy->AnimationName(), "victory");
}

// Sixty frames of 1/60 s make one second, so the expected 0.01 is the drift per second along U. V
// is compared exactly because it must not move at all.
TEST_F(ReflectionTest, TheWaterDriftsAlongUOnly) {
    Engine::GameObject* water = scene.CreateGameObject("Water");
    water->AddComponent<Engine::SpriteRenderer>()->sprite =
        Engine::Sprite::Create("water", 1000, 10);
    auto* drift = water->AddComponent<Water2DScript>();
    runtime.StepFrames(60, kFrameTime);
    EXPECT_NEAR(drift->offset.x, 0.01f, 1e-4f);
    EXPECT_EQ(drift->offset.y, 0.0f);
    // The renderer gets a wider tolerance than the script's own offset. On a picture 1000 pixels
    // wide 0.01 is 10 pixels, and 1.5e-3 allows an error of one and a half.
    EXPECT_NEAR(water->GetComponent<Engine::SpriteRenderer>()->textureOffset.x, 0.01f, 1.5e-3f);
}

// The real game scene: every character's mirror sits at its feet, shifted by the authored
// offset at its scale and mirrored, in every frame of a crossing.
TEST(ReflectionSceneTest, TheCastsMirrorsFollowThemThroughACrossing) {
    auto data = Testing::LoadShippedGame(Testing::EmptyTestDataDir("reflection-scene-test", false),
                                         Testing::Tutorial::Seen);
    auto runtime = std::make_unique<Engine::Runtime>();
    Testing::LoadGameScene(*runtime, *data, 1);
    // The first frame switches to the scene and the cast is made on the next, so the names below
    // can't be looked up sooner.
    runtime->StepFrames(3, kFrameTime);
    auto named = [&runtime](const std::string& name) {
        return Testing::NamedObject(runtime->scenes().activeScene(), name);
    };
    // Both must be seated before the event starts the crossing. Taking the goat leaves the wolf
    // with the cabbage, a pair that breaks no rule, so no failure interrupts the run.
    named("Farmer")->GetComponent<Passenger>()->HandleClick();
    named("Goat")->GetComponent<Passenger>()->HandleClick();
    Core::Event::EventManager::GetEventObject<CrossRiverEvent>()->Invoke();
    for (int frame = 0; frame < 180; ++frame) {
        runtime->Step(kFrameTime);
        // The farmer and the goat ride the boat while the wolf stays ashore, so moving and
        // standing sources are both covered.
        for (const char* who : {"Farmer", "Goat", "Wolf"}) {
            SCOPED_TRACE(std::string(who) + " frame " + std::to_string(frame));
            Engine::Transform* source = named(who)->transform();
            Engine::Transform* mirror = named(std::string(who) + "Reflection")->transform();
            const auto* follow = named(who)->GetComponent<WaterReflectableMesh1>();
            // Scale and position are read again in every frame, since the characters can still be
            // growing to their size when the crossing begins.
            const Engine::Vector3 s = source->localScale();
            const Engine::Vector3 p = source->position();
            // The offset comes from the component itself, so this loop checks that it is applied
            // at the current scale. Its actual value is pinned by the character mirror test above.
            const Engine::Vector3 offset = follow->OffsetAt(s);
            ExpectNear(mirror->position(), {p.x + offset.x, p.y + offset.y, 0.0f}, "position");
            ExpectNear(mirror->localScale(), {s.x * 0.75f, s.y * -0.75f, s.z * 0.75f}, "scale");
        }
    }
    // The loop compares mirrors only with their sources and would pass just as well if nobody
    // moved, so the rower and the wolf left ashore must also end at different heights.
    EXPECT_NE(named("Farmer")->transform()->position().y, named("Wolf")->transform()->position().y);
    // There is no fixture to clean up here. The scene goes first, while the level data and the
    // event manager's state still exist, and the events are reset after it.
    runtime.reset();
    Core::Event::EventManager::ResetForTests();
}

}  // namespace
}  // namespace Orlek::Tessaly
