// Screen fitting: the river band at a quarter of the screen, safe-area anchors shared through
// Const::SafeArea, and the hide-the-interface test aid.
#include <gtest/gtest.h>

#include <vector>

#include "data/Const.h"
#include "engine/Runtime.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "presentation/UILayout.h"
#include "presentation/UISafeArea.h"
#include "presentation/UI_TEST_HideUI.h"

namespace Orlek::Tessaly {
namespace {

class LayoutTest : public ::testing::Test {
protected:
    Engine::Runtime runtime;
    // Taken from runtime, so it must be declared after it: members are initialised in the order
    // they are declared.
    Engine::Scene& scene = runtime.scenes().activeScene();

    // The screen and the shared safe area are global and outlive the runtime, so what one test
    // sets would leak into the next if they were not reset.
    void SetUp() override {
        Engine::Screen::Reset();
        Const::SafeArea = {};
    }
    void TearDown() override {
        Engine::Screen::Reset();
        Const::SafeArea = {};
    }
    // With anchors and pivot all at the lower left corner, the anchored position is the box's own
    // lower left corner and the size delta is its full size, both in points.
    Engine::RectTransform* Box(const char* name, Engine::Transform* parent, float y, float height) {
        Engine::GameObject* o = scene.CreateGameObject(name, parent);
        auto* box = o->AddComponent<Engine::RectTransform>();
        box->SetAnchorMin({0.0f, 0.0f});
        box->SetAnchorMax({0.0f, 0.0f});
        box->SetPivot({0.0f, 0.0f});
        box->SetSizeDelta({1080.0f, height});
        box->SetAnchoredPosition({0.0f, y});
        return box;
    }
};

// Orthographic size 5 on a 1920-point screen: 192 points per world unit.
TEST_F(LayoutTest, TheRiverBandIsFitToAQuarterOfTheScreen) {
    struct Case {
        float bandUnits;
        float panelShift;  // how far each panel moves toward the other
        float waveScale;
        // The band's height before fitting plus 2 units, for instance 3 + 2 = 5.
        float waterHeight;
    };
    // A quarter of the screen is 480 points. A band of 3 units is 576, so each panel moves in by
    // 48; one of 2 units is 384, so each moves out by 48. At 2.55 units it is 489.6, near enough
    // for the panels to stay put.
    const std::vector<Case> cases = {
        {3.0f, 48.0f, 0.95f, 5.0f},
        {2.55f, 0.0f, 1.0f, 4.55f},
        {2.0f, -48.0f, 1.05f, 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bandUnits);
        scene.CreateGameObject("Camera")->AddComponent<Engine::Camera>()->orthographicSize = 5.0f;
        Engine::GameObject* root = scene.CreateGameObject("Canvas");
        root->AddComponent<Engine::Canvas>();
        auto* rootBox = root->AddComponent<Engine::RectTransform>();
        rootBox->SetAnchorMin({0, 0});
        rootBox->SetAnchorMax({1, 1});
        rootBox->SetSizeDelta({0, 0});
        const float band = c.bandUnits * 192.0f;
        // Centres the band on the screen. For 3 units the bottom panel ends at 960 - 288 = 672 and
        // the top one starts at 672 + 576 = 1248.
        const float bottomTop = 960.0f - band * 0.5f;
        Engine::RectTransform* bottom = Box("Bottom", root->transform(), 0.0f, bottomTop);
        Engine::RectTransform* top =
            Box("Top", root->transform(), bottomTop + band, 1920.0f - bottomTop - band);
        Engine::GameObject* wave = scene.CreateGameObject("Wave");
        // Starts at 2 rather than 1 to show that the layout multiplies the scale it finds: 2 *
        // 0.95 = 1.9.
        wave->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
        Engine::GameObject* water = scene.CreateGameObject("Water");
        water->transform()->SetLocalScale({1.0f, 1.0f, 7.0f});
        auto* layout = scene.CreateGameObject("Layout")->AddComponent<UILayout>();
        layout->backgroundTop = top;
        layout->backgroundBottom = bottom;
        layout->waterTrans = water->transform();
        layout->listWaveTrans = {wave->transform()};
        // Read before the step, because the layout moves the panels during it and the shifts are
        // measured from here.
        const float topY = top->anchoredPosition().y;
        const float bottomY = bottom->anchoredPosition().y;
        runtime.Step(1.0f / 60.0f);
        EXPECT_NEAR(top->anchoredPosition().y, topY - c.panelShift, 1e-2f);
        EXPECT_NEAR(bottom->anchoredPosition().y, bottomY + c.panelShift, 1e-2f);
        EXPECT_NEAR(wave->transform()->localScale().x, 2.0f * c.waveScale, 1e-4f);
        EXPECT_NEAR(water->transform()->localScale().y, c.waterHeight, 1e-3f);
        // The screen's width in world units plus 1: 5.625 + 1 = 6.625. The depth of 7 must come
        // through unchanged.
        EXPECT_NEAR(water->transform()->localScale().x, 1080.0f / 192.0f + 1.0f, 1e-3f);
        EXPECT_EQ(water->transform()->localScale().z, 7.0f);
        // All cases share one scene, so this one's camera, canvas and layout have to go before the
        // next case builds its own.
        for (Engine::GameObject* o : scene.rootGameObjects()) {
            Engine::Destroy(o);
        }
        runtime.Step(1.0f / 60.0f);
    }
}

TEST_F(LayoutTest, SafeAreaAnchorsComeFromTheSharedSafeArea) {
    Engine::Screen::SetSize(1080, 2400);
    // The area runs from y = 100 to 100 + 2100 = 2200 on a screen 2400 high. The anchors are those
    // edges as fractions of the screen, while Const::SafeArea keeps the pixels.
    Engine::Screen::SetSafeArea({0.0f, 100.0f, 1080.0f, 2100.0f});
    std::vector<Engine::RectTransform*> panels;
    for (const char* name : {"First", "Second"}) {
        Engine::GameObject* o = scene.CreateGameObject(name);
        panels.push_back(o->AddComponent<Engine::RectTransform>());
        o->AddComponent<UISafeArea>();
    }
    // No step has run yet: the anchors must be right as soon as the component is added.
    for (Engine::RectTransform* panel : panels) {
        EXPECT_FLOAT_EQ(panel->anchorMin().x, 0.0f);
        EXPECT_FLOAT_EQ(panel->anchorMin().y, 100.0f / 2400.0f);
        EXPECT_FLOAT_EQ(panel->anchorMax().x, 1.0f);
        EXPECT_FLOAT_EQ(panel->anchorMax().y, 2200.0f / 2400.0f);
    }
    EXPECT_EQ(Const::SafeArea.y, 100.0f);
    EXPECT_EQ(Const::SafeArea.height, 2100.0f);

    // Const::SafeArea is not cleared here and still holds the earlier area, so the third panel
    // must not settle for those old values.
    Engine::Screen::Reset();  // the whole screen is safe
    Engine::GameObject* o = scene.CreateGameObject("Third");
    auto* whole = o->AddComponent<Engine::RectTransform>();
    o->AddComponent<UISafeArea>();
    EXPECT_EQ(whole->anchorMin(), (Engine::Vector2{0.0f, 0.0f}));
    EXPECT_EQ(whole->anchorMax(), (Engine::Vector2{1.0f, 1.0f}));
}

// The two objects start in different states, A shown and B hidden. A click must give both the same
// state; flipping each one by itself would bring B up on the first click.
TEST_F(LayoutTest, TheHideButtonFlipsTheListStartingFromTheFirstObject) {
    Engine::GameObject* a = scene.CreateGameObject("A");
    Engine::GameObject* b = scene.CreateGameObject("B");
    b->SetActive(false);
    auto* aid = scene.CreateGameObject("Aid")->AddComponent<UI_TEST_HideUI>();
    aid->hideObjects = {a, b};
    runtime.Step(1.0f / 60.0f);
    // The flag is already true while A is still shown, and the click that follows hides the list.
    EXPECT_TRUE(aid->isHiding);
    aid->OnHideClick();
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    aid->OnHideClick();
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
}

}  // namespace
}  // namespace Orlek::Tessaly
