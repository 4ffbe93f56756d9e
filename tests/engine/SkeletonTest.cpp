// The skeletal runtime: rig checks that name file and field, parent chains, skins, keyed
// animations (linear, stepped, looping), mixing, and the drawn parts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/View.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonPose.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Orlek::Engine {
namespace {

// The root that the rigs' "art/..." and "skeletons/..." paths are resolved against. The build
// supplies the source directory as a string literal.
const std::string kContent = std::string(TESSALY_SOURCE_DIR) + "/content";

// An arm on a body: the body turns, the hand's part hangs off the arm's end.
const char* kArmRig = R"({
  "bones": [ { "name": "root" }, { "name": "body", "parent": "root", "y": 10 },
             { "name": "arm", "parent": "body", "x": 100 } ],
  "slots": [ { "name": "body", "bone": "body", "attachment": "plain" },
             { "name": "hand", "bone": "arm", "attachment": "hand" } ],
  "skins": {
    "default": { "body": { "plain": { "art": "art/goat.svg" } },
                 "hand": { "hand": { "art": "art/key.svg", "x": 10 } } },
    "fancy": { "body": { "plain": { "art": "art/cat.svg" } } }
  },
  "animations": {
    "turn": { "bones": { "body": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": 90 } ] } } },
    "wave": { "bones": { "arm": { "translate": [ { "time": 0, "x": 0, "y": 0, "curve": "stepped" },
                                                 { "time": 1, "x": 0, "y": 50 },
                                                 { "time": 2, "x": 0, "y": 0 } ] } },
              "slots": { "hand": { "attachment": [ { "time": 0, "name": "hand" }, { "time": 1.5, "name": null } ] } } }
  },
  "mix": { "default": 0.5, "turn/wave": 1 }
})";

// Works on rig data and poses alone, with no Runtime; the component tests below derive from it and
// add one.
class SkeletonTest : public ::testing::Test {
protected:
    // Must come before any parse, since a rig naming art that is not in the content folder is
    // refused.
    void SetUp() override { Application::SetContentDir(kContent); }

    // Pass only text that should parse: a failure is reported with the parser's message, but the
    // check does not end the test and the null rig is still returned.
    static std::shared_ptr<const SkeletonData> Rig(const std::string& text = kArmRig) {
        std::string error;
        // The path is only a label for messages here, as the rig comes from the text.
        auto rig = SkeletonData::Parse(text, "skeletons/arm.json", &error);
        EXPECT_TRUE(rig) << error;
        return rig;
    }
    // The reverse of Rig: the parse must fail, and its message is handed back for comparison.
    static std::string ErrorOf(const std::string& text) {
        std::string error;
        EXPECT_FALSE(SkeletonData::Parse(text, "skeletons/bad.json", &error));
        return error;
    }
};

// Each case but the first two takes the good rig and spoils a single spot, so the message can only
// be about that spot.
TEST_F(SkeletonTest, BadRigsAreRefusedNamingTheFileAndTheField) {
    const std::string good = kArmRig;
    // Replaces the first occurrence only. If the fragment is no longer in kArmRig, find gives npos
    // and replace throws, so an edit to the rig cannot quietly turn a case into a test of the good
    // text.
    const auto with = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        std::string text;
        std::string message;
    };
    // The indices follow from the first match: "parent": "body" first occurs on the third bone, so
    // the error names bones[2], and "bone": "arm" on the second slot, so slots[1]. A parent has to
    // be listed before its children. The key moved from time 2 to 0.5 comes after the one at 1,
    // which breaks the rising order at index 2.
    const std::vector<Case> cases = {
        {"{ \"bones\": [] }", "skeletons/bad.json: bones: a list of at least one bone"},
        {"not json", "skeletons/bad.json: not JSON"},
        {with("\"parent\": \"body\"", "\"parent\": \"leg\""),
         "skeletons/bad.json: bones[2].parent: no earlier bone named \"leg\""},
        {with("\"x\": 100", "\"x\": 100, \"lenght\": 3"), "bones[2].lenght: unknown field"},
        {with("\"bone\": \"arm\"", "\"bone\": \"leg\""), "slots[1].bone: no bone named \"leg\""},
        {with("\"fancy\": { \"body\"", "\"fancy\": { \"tail\""), "skins.fancy.tail: no slot"},
        {with("\"default\": { \"body\"", "\"plain\": { \"body\""),
         "skins: a \"default\" skin is required"},
        {with("art/key.svg", "art/no_such_part.svg"), "skins.default.hand.hand.art:"},
        {with("{ \"time\": 2, \"x\": 0, \"y\": 0 }", "{ \"time\": 0.5, \"x\": 0, \"y\": 0 }"),
         "animations.wave.bones.arm.translate[2].time: keys must come in rising time"},
        {with("\"curve\": \"stepped\"", "\"curve\": \"bouncy\""),
         "animations.wave.bones.arm.translate[0].curve"},
        {with("\"turn/wave\"", "\"turn/jump\""), "mix.turn/jump: no animation named \"jump\""},
        {with("\"turn\": { \"bones\"", "\"turn\": { \"frameRate\": -2, \"bones\""),
         "animations.turn.frameRate: must be between 0 and 1000"},
    };
    for (const Case& c : cases) {
        const std::string error = ErrorOf(c.text);
        // A substring is enough, as some cases give only the field path or the start of the
        // reason.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

// Bone and slot numbers below are positions in the rig's lists: bone 2 is the arm, slot 0 the body
// and slot 1 the hand.
TEST_F(SkeletonTest, BonesFollowTheirParentsAndSkinsFallBackToTheDefault) {
    auto rig = Rig();
    SkeletonPose pose = SkeletonPose::Setup(*rig);
    pose.Apply(*rig->FindAnimation("turn"), 1.0f, false);  // the body turned a quarter
    const std::vector<Affine> placed = BonePlacements(*rig, pose);
    // The arm lies 100 to the right of the body. Turned by 90 degrees, (100, 0) becomes (0, 100),
    // and the body's own y of 10 makes it (0, 110). The arm has no rotation of its own and
    // inherits the 90.
    const BoneTransform arm = placed[2].Decompose();
    EXPECT_NEAR(arm.x, 0.0f, 1e-3f);
    EXPECT_NEAR(arm.y, 110.0f, 1e-3f);
    EXPECT_NEAR(arm.rotation, 90.0f, 1e-3f);
    const Attachment* fancyBody = rig->FindAttachment("fancy", 0, "plain");
    ASSERT_NE(fancyBody, nullptr);
    EXPECT_EQ(fancyBody->art, "art/cat.svg");
    // "fancy" has nothing for the hand slot, so the default skin's key is found.
    const Attachment* fancyHand = rig->FindAttachment("fancy", 1, "hand");
    ASSERT_NE(fancyHand, nullptr);
    EXPECT_EQ(fancyHand->art, "art/key.svg");
    // A name that neither skin knows gives null, not some other part of the slot.
    EXPECT_EQ(rig->FindAttachment("fancy", 1, "glove"), nullptr);
}

TEST_F(SkeletonTest, KeysInterpolateStepAndLoop) {
    auto rig = Rig();
    const AnimationData& turn = *rig->FindAnimation("turn");
    const AnimationData& wave = *rig->FindAnimation("wave");
    // The last key of all tracks sets the length: the arm's at 2, not the hand's at 1.5.
    EXPECT_EQ(wave.duration, 2.0f);
    struct Case {
        const AnimationData* animation;
        float time;
        bool loop;
        float rotation;  // of the body
        float armY;      // of the arm
        bool handShown;
    };
    // Past its end a single play holds the last key, so "turn" at 3 s stays at 90, while a loop
    // wraps 1.25 to 0.25 and gives 22.5. "wave" at 0.9 still has y 0, as its first key is stepped.
    // At 1.5 it is half-way from 50 to 0, hence 25, and the hand goes exactly on its key. Looped
    // at 2.5 it is back at 0.5, with the hand shown again.
    const std::vector<Case> cases = {
        {&turn, 0.5f, false, 45.0f, 0.0f, true},  {&turn, 3.0f, false, 90.0f, 0.0f, true},
        {&turn, 1.25f, true, 22.5f, 0.0f, true},  {&wave, 0.9f, false, 0.0f, 0.0f, true},
        {&wave, 1.5f, false, 0.0f, 25.0f, false}, {&wave, 2.5f, true, 0.0f, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animation->name + " at " + std::to_string(c.time));
        // A fresh setup pose for each case, so nothing an earlier case applied can carry over.
        // "turn" has no keys for the arm, so the expected 0 comes from the setup pose.
        SkeletonPose pose = SkeletonPose::Setup(*rig);
        pose.Apply(*c.animation, c.time, c.loop);
        EXPECT_NEAR(pose.bones[1].rotation, c.rotation, 1e-3f);
        EXPECT_NEAR(pose.bones[2].y, c.armY, 1e-3f);
        // An empty attachment means the slot shows nothing.
        EXPECT_EQ(pose.attachments[1].has_value(), c.handShown);
    }
}

// An animation with a frame rate moves its pose on in steps: between two steps the pose holds.
TEST_F(SkeletonTest, AFrameRateStepsThePose) {
    std::string text = kArmRig;
    const std::string from = "\"turn\": { \"bones\"";
    // Spliced in at the front of "turn"; the other animations keep their default.
    text.replace(text.find(from), from.size(), "\"turn\": { \"frameRate\": 4, \"bones\"");
    auto rig = Rig(text);
    const AnimationData& turn = *rig->FindAnimation("turn");
    EXPECT_EQ(turn.frameRate, 4.0f);
    EXPECT_EQ(Rig()->FindAnimation("turn")->frameRate, 0.0f) << "every frame unless set";
    struct Case {
        float time;
        bool loop;
        float rotation;
    };
    // At 4 steps a second the time is rounded down to a multiple of 0.25: 0.49 becomes 0.25, and
    // 90 degrees a second gives 22.5. A loop wraps first and rounds after, so 1.1 becomes 0.1 and
    // then 0, and 1.3 becomes 0.3 and then 0.25.
    const std::vector<Case> cases = {
        {0.2f, false, 0.0f},  {0.3f, false, 22.5f}, {0.49f, false, 22.5f},
        {0.5f, false, 45.0f}, {1.1f, true, 0.0f},   {1.3f, true, 22.5f},
    };
    for (const Case& c : cases) {
        SkeletonPose pose = SkeletonPose::Setup(*rig);
        pose.Apply(turn, c.time, c.loop);
        EXPECT_NEAR(pose.bones[1].rotation, c.rotation, 1e-3f) << "at " << c.time;
    }
}

// Puts one skeleton, playing nothing yet, into the active scene at x 100. Each test picks its
// animation and moves time on through the runtime.
class SkeletonComponentTest : public SkeletonTest {
protected:
    Runtime runtime;
    SkeletonAnimation* skeleton = nullptr;

    void SetUp() override {
        // The base sets the content folder, which Rig needs a few lines further down.
        SkeletonTest::SetUp();
        GameObject* object = runtime.scenes().activeScene().CreateGameObject("Arm");
        object->transform()->SetPosition(Vector3{100.0f, 0.0f, 0.0f});
        skeleton = object->AddComponent<SkeletonAnimation>();
        // The data is assigned first and Initialize called after it, here and again wherever a
        // test swaps the rig.
        skeleton->skeletonData = Rig();
        skeleton->Initialize();
    }
    // Draws the component straight into a list, without building a frame, so only its own parts
    // are counted. With one unit per point, the quads' numbers can be compared directly with world
    // distances.
    std::vector<DrawCommand> Drawn() const {
        std::vector<DrawCommand> out;
        View view;
        view.unitsPerPoint = 1.0f;
        view.out = &out;
        skeleton->Draw(view);
        return out;
    }
};

TEST_F(SkeletonComponentTest, AnimationsMixIntoEachOtherAndAreNotRestartedByTheirName) {
    skeleton->SetAnimation(0, "turn", false);
    // Half of a 1 s turn to 90 degrees.
    runtime.Step(0.5f);
    EXPECT_NEAR(skeleton->Pose().bones[1].rotation, 45.0f, 1e-3f);
    skeleton->SetAnimationName("turn");  // already playing: goes on
    // A restart would show 45 again after this half second; 90 proves that the animation ran on.
    runtime.Step(0.5f);
    EXPECT_NEAR(skeleton->Pose().bones[1].rotation, 90.0f, 1e-3f);
    // Into "wave" over the authored 1 s: half-way, the body is half turned back.
    skeleton->SetAnimationName("wave");
    // The new name is reported at once, while the old animation is still fading out.
    EXPECT_EQ(skeleton->AnimationName(), "wave");
    // "wave" has no keys for the body, so the turn fades from 90 towards the setup rotation 0.
    // After half of the 1 s mix it is at 45. With the default mix of 0.5 it would already be at 0,
    // so this also shows that the "turn/wave" entry wins.
    runtime.Step(0.5f);
    EXPECT_NEAR(skeleton->Pose().bones[1].rotation, 45.0f, 1e-3f);
    // 1.1 s since the change, past the end of the mix.
    runtime.Step(0.6f);
    EXPECT_NEAR(skeleton->Pose().bones[1].rotation, 0.0f, 1e-3f);
    EXPECT_EQ(skeleton->GetCurrent(0)->animation, "wave");
}

TEST_F(SkeletonComponentTest, PartsAreDrawnInSlotOrderWithTheSkinAndTint) {
    skeleton->tint = Color{1.0f, 1.0f, 1.0f, 0.5f};
    skeleton->SetSkin("fancy");
    // No frame has run since the skin was set, so the component is refreshed by hand before it is
    // drawn.
    skeleton->Refresh();
    std::vector<DrawCommand> drawn = Drawn();
    ASSERT_EQ(drawn.size(), 2u);
    // The body's slot comes first in the rig, so its part is drawn first and the hand lies over
    // it. std::get throws if a command is not a quad.
    const auto& body = std::get<QuadCommand>(drawn[0]);
    const auto& hand = std::get<QuadCommand>(drawn[1]);
    EXPECT_NE(body.sprite->path().find("cat.svg"), std::string::npos);
    // The hand is not part of "fancy" and comes from the default skin.
    EXPECT_NE(hand.sprite->path().find("key.svg"), std::string::npos);
    EXPECT_FLOAT_EQ(body.color.a, 0.5f);
    // The hand's part sits 110 units right of the object (the view's centre is at 540).
    EXPECT_NEAR(hand.dst.x + hand.dst.w * 0.5f, 540.0f + 100.0f + 110.0f, 1e-3f);
    // Hidden in the second half of "wave".
    skeleton->SetAnimation(0, "wave", false);
    // Past the hand's empty key at 1.5, with the 2 s animation not yet over after the next step.
    runtime.Step(1.6f);
    runtime.Step(1.0f / 60.0f);
    EXPECT_EQ(Drawn().size(), 1u);
    // Puts the hand back into its slot at once: the second count follows without another frame.
    skeleton->SetSlotsToSetupPose();
    EXPECT_EQ(Drawn().size(), 2u);
}

// A mirror image shows its source's pose, skin and parts, upside down at its own place and
// scale, and asks for each part's raster at the size the source's part has: nothing is posed or
// rasterised twice. A stepped pose moves on at each step and holds between them.
TEST_F(SkeletonComponentTest, AMirrorShowsItsSourcesPoseFromTheSourcesRasters) {
    std::string text = kArmRig;
    const std::string from = "\"turn\": { \"bones\"";
    text.replace(text.find(from), from.size(), "\"turn\": { \"frameRate\": 4, \"bones\"");
    // The same component gets the stepped rig, so it has to be initialised again.
    skeleton->skeletonData = Rig(text);
    skeleton->Initialize();
    skeleton->transform()->SetLocalScale(Vector3{2.0f, 2.0f, 1.0f});
    GameObject* object = runtime.scenes().activeScene().CreateGameObject("ArmReflection");
    object->transform()->SetPosition(Vector3{100.0f, -50.0f, 0.0f});
    // The negative y turns the image upside down. Its size, 1.5 against the source's 2, gives the
    // factor 0.75 checked below.
    object->transform()->SetLocalScale(Vector3{1.5f, -1.5f, 1.0f});
    auto* mirror = object->AddComponent<SkeletonAnimation>();
    // The mirror is never given skeletonData of its own; what it draws comes from the source.
    mirror->poseSource = skeleton;
    mirror->tint = Color{1.0f, 1.0f, 1.0f, 0.6f};
    mirror->SetAnimation(0, "wave", true);  // its own animation is not what it shows
    skeleton->SetAnimation(0, "turn", false);
    // Like Drawn, but for either of the two skeletons, and with the quads already unpacked.
    const auto drawnBy = [](const SkeletonAnimation& who) {
        std::vector<QuadCommand> quads;
        std::vector<DrawCommand> out;
        View view;
        view.unitsPerPoint = 1.0f;
        view.out = &out;
        who.Draw(view);
        for (const DrawCommand& command : out) {
            quads.push_back(std::get<QuadCommand>(command));
        }
        return quads;
    };
    struct Step {
        float seconds;
        float rotation;  // of the source's body bone
        const char* skin;
        const char* body;
    };
    // The seconds add up to 0.2, 0.3, 0.4, 0.5, 0.6 and 0.75. Rounded down to quarter seconds,
    // that is 0, 0.25, 0.25, 0.5, 0.5 and 0.75, or 22.5 degrees for each quarter. The skin changes
    // in the fifth row while the pose holds, so the mirror must follow the skin even when nothing
    // moves.
    const std::vector<Step> steps = {
        {0.2f, 0.0f, "default", "goat.svg"},  {0.1f, 22.5f, "default", "goat.svg"},
        {0.1f, 22.5f, "default", "goat.svg"}, {0.1f, 45.0f, "default", "goat.svg"},
        {0.1f, 45.0f, "fancy", "cat.svg"},    {0.15f, 67.5f, "fancy", "cat.svg"},
    };
    for (const Step& step : steps) {
        skeleton->SetSkin(step.skin);
        runtime.Step(step.seconds);
        SCOPED_TRACE(::testing::Message() << "rotation " << step.rotation);
        EXPECT_NEAR(skeleton->Pose().bones[1].rotation, step.rotation, 1e-3f);
        const std::vector<QuadCommand> source = drawnBy(*skeleton);
        const std::vector<QuadCommand> image = drawnBy(*mirror);
        // Fatal checks, because the loop indexes both lists.
        ASSERT_EQ(image.size(), source.size());
        ASSERT_EQ(image.size(), 2u);
        EXPECT_NE(image[0].sprite->path().find(step.body), std::string::npos);
        for (size_t i = 0; i < image.size(); ++i) {
            // The very same sprite object, not merely the same art.
            EXPECT_EQ(image[i].sprite, source[i].sprite);
            EXPECT_TRUE(image[i].flipY);
            EXPECT_FALSE(source[i].flipY);
            // Flipping over the horizontal axis reverses the direction of every turn.
            EXPECT_NEAR(image[i].angle, -source[i].angle, 1e-3f);
            EXPECT_NEAR(image[i].dst.w, source[i].dst.w * 0.75f, 1e-2f);
            EXPECT_NEAR(image[i].dst.h, source[i].dst.h * 0.75f, 1e-2f);
            // The drawn size differs by 0.75 but the raster size does not: the mirror scales the
            // source's raster and asks for none at its own size.
            EXPECT_FLOAT_EQ(image[i].fullW, source[i].fullW) << "the source's raster";
            EXPECT_FLOAT_EQ(image[i].fullH, source[i].fullH);
            // The tint is the mirror's own and is not taken from the source.
            EXPECT_FLOAT_EQ(image[i].color.a, 0.6f);
        }
    }
}

// Every rig the game ships loads, and has what the game plays: idle and victory.
// The interface variant draws the same parts among the widgets, at its canvas point and tinted
// by its colour, and is not drawn a second time in the world.
TEST_F(SkeletonComponentTest, TheInterfaceVariantDrawsTheRigOnItsCanvas) {
    GameObject* canvas = runtime.scenes().activeScene().CreateGameObject("Canvas");
    canvas->AddComponent<Canvas>();
    auto* root = canvas->AddComponent<RectTransform>();
    // Anchors in opposite corners and no extra size: the root fills the whole canvas.
    root->SetAnchorMin({0.0f, 0.0f});
    root->SetAnchorMax({1.0f, 1.0f});
    root->SetSizeDelta({0.0f, 0.0f});
    GameObject* object =
        runtime.scenes().activeScene().CreateGameObject("Arm", canvas->transform());
    auto* box = object->AddComponent<RectTransform>();
    // Both anchors in the bottom left corner, so the anchored position is measured from there.
    box->SetAnchorMin({0.0f, 0.0f});
    box->SetAnchorMax({0.0f, 0.0f});
    box->SetAnchoredPosition({300.0f, 400.0f});  // canvas points from the bottom left
    auto* graphic = object->AddComponent<SkeletonGraphic>();
    // The graphic brings its own SkeletonAnimation, ready as soon as the component is added; the
    // rig and the animation are set on that one.
    ASSERT_NE(graphic->animation(), nullptr);
    graphic->animation()->skeletonData = Rig();
    graphic->animation()->Initialize();
    graphic->color = Color{1.0f, 1.0f, 1.0f, 0.5f};
    graphic->animation()->SetAnimation(0, "turn", false);
    runtime.Step(0.5f);
    EXPECT_EQ(graphic->animation()->AnimationName(), "turn");

    // The whole frame this time, world and interface together, so a rig drawn in both places would
    // raise the count.
    const DrawList frame = BuildFrame();
    std::vector<QuadCommand> quads;
    for (const DrawCommand& command : frame.commands) {
        // Commands of other kinds are passed over.
        if (const auto* quad = std::get_if<QuadCommand>(&command)) {
            quads.push_back(*quad);
        }
    }
    // The world skeleton of the fixture (2 parts) and the canvas one (2 parts), each once.
    ASSERT_EQ(quads.size(), 4u);
    // The body's part hangs on the body bone, 10 above the pivot: at design (300, 1920 - 410).
    const QuadCommand& body = quads[2];
    // The pivot's place is the quad's corner plus the pivot's share of the size, so the check does
    // not depend on how large the art is.
    EXPECT_NEAR(body.dst.x + body.dst.w * body.pivotX, 300.0f, 0.5f);
    EXPECT_NEAR(body.dst.y + body.dst.h * body.pivotY, 1920.0f - 410.0f, 0.5f);
    // The bone has turned by +45 at half time. On screen y runs down, so the same turn has a
    // negative angle.
    EXPECT_NEAR(body.angle, -45.0f, 1e-3f);
    EXPECT_EQ(body.color.a, 0.5f);
}

// Checks the real content and not the sample rig, so a new rig is covered as soon as it is in the
// folder.
TEST_F(SkeletonTest, EveryShippedRigLoadsWithIdleAndVictory) {
    int rigs = 0;
    // Every entry of the folder is taken for a rig, so any other file put there fails the test.
    for (const auto& file : std::filesystem::directory_iterator(kContent + "/skeletons")) {
        SCOPED_TRACE(file.path().string());
        std::string error;
        // The path is relative to the content folder set in SetUp.
        auto rig = SkeletonData::Load("skeletons/" + file.path().filename().string(), &error);
        ASSERT_TRUE(rig) << error;
        EXPECT_NE(rig->FindAnimation("idle"), nullptr);
        EXPECT_NE(rig->FindAnimation("victory"), nullptr);
        ++rigs;
    }
    // Without a lower bound the loop would also pass on an empty folder.
    EXPECT_GE(rigs, 9);
}

}  // namespace
}  // namespace Orlek::Engine
