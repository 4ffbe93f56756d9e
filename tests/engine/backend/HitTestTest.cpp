// Which object a tap reaches, and when a press and release make a click.
#include <gtest/gtest.h>

#include "SdlTestScene.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/HitTest.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Camera.h"
#include "engine/scene/Destroy.h"
#include "engine/ui/Button.h"

namespace Orlek::Engine::Testing {
namespace {

/// Counts what reaches it.
class Recorder : public Component, public IPointerDownHandler, public IPointerClickHandler {
public:
    // Presses and clicks are counted apart, so that a test can tell a press that never became a
    // click. The counts run on through a test and are not reset between taps.
    int downs = 0;
    int clicks = 0;
    void OnPointerDown(const PointerEventData&) override { ++downs; }
    void OnPointerClick(const PointerEventData&) override { ++clicks; }
};

// Sets up two rivals at each of two places, one pair in the interface and one in the world, so
// that a test can alter one object and see which of the pair the tap goes to.
struct HitRig : SceneRig {
    GameObject* canvas;
    Image* below;
    Image* above;
    SpriteRenderer* back;
    SpriteRenderer* front;
    HitRig() {
        GameObject::Create("Camera")->AddComponent<Camera>();
        // World: two overlapping sprites with colliders at the screen centre.
        back = WorldSprite("Back", "square_red.svg", {}, 0);
        // Both sprites stand at the same spot, and only the sorting order, 1 against 0, puts this
        // one in front.
        front = WorldSprite("Front", "square_blue.svg", {}, 1);
        back->gameObject()->AddComponent<BoxCollider2D>();
        front->gameObject()->AddComponent<BoxCollider2D>();
        // Interface: two overlapping images left of centre.
        canvas = MakeCanvas("Canvas");
        below = UiImage("Below", canvas, {300.0f, 960.0f}, {200.0f, 200.0f});
        // Same place and size as the one before; being the later sibling is all that puts it on
        // top.
        above = UiImage("Above", canvas, {300.0f, 960.0f}, {200.0f, 200.0f});
    }
};

TEST(HitTest, TopMostTakerWinsAndSkippedOnesLetTapsThrough) {
    HitRig rig;
    const Vector2 ui{300.0f, 960.0f};
    const Vector2 world{540.0f, 960.0f};
    EXPECT_EQ(HitTest(ui), rig.above->gameObject());
    EXPECT_EQ(HitTest(world), rig.front->gameObject());

    struct Case {
        const char* name;
        std::function<void(HitRig&)> change;
        // Objects are expected by name because each case builds its own rig, so no pointer could
        // be written into the table beforehand. A null here stands for no hit.
        const char* uiHit;
        const char* worldHit;
    };
    const Case cases[] = {
        {"inactive top widget", [](HitRig& r) { r.above->gameObject()->SetActive(false); }, "Below",
         "Front"},
        {"disabled top widget", [](HitRig& r) { r.above->SetEnabled(false); }, "Below", "Front"},
        {"not a raycast target", [](HitRig& r) { r.above->raycastTarget = false; }, "Below",
         "Front"},
        {"non-interactable button",
         [](HitRig& r) { r.above->gameObject()->AddComponent<Button>()->SetInteractable(false); },
         "Below", "Front"},
        {"interface over world",
         [](HitRig& r) {
             // The widget moves to span x 440..640, so it no longer covers the interface point at
             // 300, which falls to Below, while the world point now meets it before the sprites.
             r.above->rectTransform()->SetAnchoredPosition({540.0f, 960.0f});
         },
         "Below", "Above"},
        {"inactive front sprite", [](HitRig& r) { r.front->gameObject()->SetActive(false); },
         "Above", "Back"},
        {"higher sorting order wins", [](HitRig& r) { r.back->sortingOrder = 2; }, "Above", "Back"},
        {"whole canvas hidden", [](HitRig& r) { r.canvas->SetActive(false); }, nullptr, "Front"},
    };
    for (const Case& c : cases) {
        HitRig r;
        c.change(r);
        GameObject* uiHit = HitTest(ui);
        GameObject* worldHit = HitTest(world);
        // A null result becomes the word none, so a miss is reported as a failed comparison
        // instead of a null being followed.
        EXPECT_EQ(uiHit ? uiHit->name() : std::string("none"), c.uiHit ? c.uiHit : "none")
            << c.name;
        EXPECT_EQ(worldHit ? worldHit->name() : "none", std::string(c.worldHit)) << c.name;
    }
}

TEST(HitTest, WorldCollidersFollowRotationScaleAndExplicitSize) {
    HitRig rig;
    // With the sprites hidden, the box is the only collider left to answer in the world.
    rig.front->gameObject()->SetActive(false);
    rig.back->gameObject()->SetActive(false);
    GameObject* box = GameObject::Create("Box");
    box->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    auto* collider = box->AddComponent<BoxCollider2D>();
    collider->size = {4.0f, 1.0f};  // 400 x 100 design px
    // Unrotated, the box spans x 340..740 and y 910..1010, so 720 is inside and y 1040 is outside.
    EXPECT_EQ(HitTest({720.0f, 960.0f}), box);
    EXPECT_EQ(HitTest({540.0f, 1040.0f}), nullptr);
    box->transform()->SetLocalRotation(90.0f);
    // A quarter turn swaps the extents to x 490..590 and y 760..1160: the point that hit before
    // now misses, and y 1130 hits.
    EXPECT_EQ(HitTest({720.0f, 960.0f}), nullptr);
    EXPECT_EQ(HitTest({540.0f, 1130.0f}), box);
    box->transform()->SetLocalRotation(0.0f);
    box->transform()->SetLocalScale({0.5f, 1.0f, 1.0f});
    // Half the width leaves x 440..640, which excludes 720 and includes 630.
    EXPECT_EQ(HitTest({720.0f, 960.0f}), nullptr);
    EXPECT_EQ(HitTest({630.0f, 960.0f}), box);
}

TEST(PointerInput, PressAndReleaseOnTheSameReceiverIsAClick) {
    HitRig rig;
    auto* a = rig.above->gameObject()->AddComponent<Recorder>();
    auto* f = rig.front->gameObject()->AddComponent<Recorder>();
    PointerInput input;
    auto tap = [&](Vector2 down, Vector2 up) {
        input.Handle({PointerAction::Down, 0, down});
        input.Handle({PointerAction::Up, 0, up});
    };
    // The two points differ by ten pixels each way: what must match is the receiver, not the
    // position.
    tap({300.0f, 960.0f}, {310.0f, 950.0f});
    EXPECT_EQ(a->downs, 1);
    EXPECT_EQ(a->clicks, 1);
    // Down on the widget, up on the world object: a down but no click for either.
    tap({300.0f, 960.0f}, {540.0f, 960.0f});
    EXPECT_EQ(a->downs, 2);
    EXPECT_EQ(a->clicks, 1);
    // The front sprite only saw the release, which must not count as a press.
    EXPECT_EQ(f->downs, 0);
    EXPECT_EQ(f->clicks, 0);
    // Released over nothing: no click.
    tap({540.0f, 960.0f}, {1000.0f, 100.0f});
    EXPECT_EQ(f->downs, 1);
    EXPECT_EQ(f->clicks, 0);
    // A child without handlers passes its tap to the parent that has one.
    GameObject* child = GameObject::Create("Child", rig.above->transform());
    auto* crt = child->AddComponent<RectTransform>();
    crt->SetSizeDelta({50.0f, 50.0f});
    // The image makes the child something a tap can hit. It lies over its parent, so it is hit
    // first, and the press and the click have to travel up to the Recorder.
    child->AddComponent<Image>();
    tap({300.0f, 960.0f}, {300.0f, 960.0f});
    EXPECT_EQ(a->clicks, 2);
}

TEST(PointerInput, ButtonClicksOnlyWhileInteractableAndReceiverDeathIsSafe) {
    HitRig rig;
    auto* button = rig.above->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    PointerInput input;
    auto tap = [&] {
        // Unlike Handle, the queue only holds events until Process runs, so this tap also checks
        // that a press and release arriving together are handled in order.
        input.queue().Push({PointerAction::Down, 0, {300.0f, 960.0f}});
        input.queue().Push({PointerAction::Up, 0, {300.0f, 960.0f}});
        input.Process();
    };
    tap();
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    tap();
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(true);
    // A listener tied to a receiver that has been destroyed is skipped and dropped.
    GameObject* receiver = GameObject::Create("Receiver");
    int tied = 0;
    button->onClick.AddListener(receiver, [&] { ++tied; });
    // Both listeners are counted while the receiver lives, so the later count of 1 shows that
    // exactly the tied one went.
    EXPECT_EQ(button->onClick.listenerCount(), 2);
    DestroyImmediate(receiver);
    tap();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(tied, 0);
    EXPECT_EQ(button->onClick.listenerCount(), 1);
    // Destroying the pressed object between down and up gives no click and no crash.
    input.Handle({PointerAction::Down, 0, {300.0f, 960.0f}});
    DestroyImmediate(rig.above->gameObject());
    input.Handle({PointerAction::Up, 0, {300.0f, 960.0f}});
    // The button went with its object, so only the local counter can be read from here on.
    EXPECT_EQ(clicks, 2);
}

TEST(PointerInput, RemovingAllListenersDuringAClickTakesEffectNextTime) {
    HitRig rig;
    auto* button = rig.above->gameObject()->AddComponent<Button>();
    int first = 0;
    int second = 0;
    button->onClick.AddListener([&] {
        ++first;
        // The running listener goes on to use its captures after removing itself, so the call must
        // keep it alive until it returns.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([&] { ++second; });
    });
    button->onClick.AddListener([&] { ++second; });
    button->onClick.Invoke();
    EXPECT_EQ(first, 1);
    // A count of 2 here would mean that the listener added during the call had already run in the
    // same round.
    EXPECT_EQ(second, 1);  // the old list ran to its end
    button->onClick.Invoke();
    EXPECT_EQ(first, 1);
    // Only the listener added during the first call is left: first stays at 1 and second rises by
    // one.
    EXPECT_EQ(second, 2);
}

}  // namespace
}  // namespace Orlek::Engine::Testing
