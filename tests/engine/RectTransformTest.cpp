// Rectangle layout against the canvas root and against a parent that changes size.
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Orlek::Engine {
namespace {

// Checks how anchors, pivot, size delta and anchored position combine into a world rectangle. A
// canvas stretched over the whole 1080 by 1920 space is the root, and tests hang children under it
// and read worldRect and position back without stepping a frame, so a change must show at once.
// The y axis points up.
class RectTransformTest : public ::testing::Test {
protected:
    // Members are built in this order: the runtime exists before the first object is created, and
    // canvas before root uses it.
    Runtime runtime;
    GameObject* canvas = GameObject::Create("canvas");
    RectTransform* root = canvas->AddComponent<RectTransform>();

    RectTransformTest() {
        root->SetAnchorMin({0, 0});
        root->SetAnchorMax({1, 1});
        root->SetSizeDelta({0, 0});
    }
    RectTransform* Child(GameObject* parent) {
        return GameObject::Create("child", parent->transform())->AddComponent<RectTransform>();
    }
};

TEST_F(RectTransformTest, StretchedRootCoversTheDesignSpace) {
    EXPECT_EQ(root->worldRect(), (Rect{0, 0, 1080, 1920}));
    EXPECT_EQ(root->anchoredPosition(), (Vector2{0, 0}));
}

TEST_F(RectTransformTest, AnchoredPositionIsRelativeToTheAnchors) {
    RectTransform* button = Child(canvas);
    button->SetAnchorMin({1, 1});
    button->SetAnchorMax({1, 1});
    button->SetPivot({1, 1});
    button->SetSizeDelta({200, 100});
    button->SetAnchoredPosition({-20, -30});
    // The anchor point is (1080, 1920). Adding (-20, -30) puts the pivot at (1060, 1890), and as
    // the pivot is the top right corner, the rectangle starts 200 left and 100 below it.
    EXPECT_EQ(button->worldRect(), (Rect{860, 1790, 200, 100}));
    EXPECT_EQ(button->transform()->position().xy(), (Vector2{1060, 1890}));
    const auto corners = button->GetWorldCorners();
    EXPECT_EQ(corners[0], (Vector2{860, 1790}));
    EXPECT_EQ(corners[2], (Vector2{1060, 1890}));
}

TEST_F(RectTransformTest, ChildrenKeepTheirAnchoredPlaceWhenTheParentResizes) {
    RectTransform* panel = Child(canvas);
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({1, 1});
    panel->SetSizeDelta({0, 0});
    RectTransform* corner = Child(panel->gameObject());
    corner->SetAnchorMin({0, 1});
    corner->SetAnchorMax({0, 1});
    corner->SetAnchoredPosition({10, -10});

    // A safe area: the panel loses 100 points at the top.
    panel->SetSizeDelta({0, -100});
    // Resizing works around the centre, so losing 100 leaves the panel from 50 to 1870. Moving it
    // down by 50 brings the bottom back to 0 and the top to 1820.
    panel->SetAnchoredPosition({0, -50});
    EXPECT_EQ(panel->worldRect(), (Rect{0, 0, 1080, 1820}));
    EXPECT_EQ(corner->anchoredPosition(), (Vector2{10, -10}));
    EXPECT_EQ(corner->transform()->position().xy(), (Vector2{10, 1810}));
}

TEST_F(RectTransformTest, ScaledParentsScaleTheCorners) {
    RectTransform* box = Child(canvas);
    box->SetSizeDelta({100, 100});
    box->transform()->SetLocalScale({2, 2, 1});
    // The box sits at the centre (540, 960). Doubled to 200, it reaches 100 to each side.
    EXPECT_EQ(box->worldRect(), (Rect{440, 860, 200, 200}));
}

}  // namespace
}  // namespace Orlek::Engine
