// Interface building helpers.
#include "scenes/UiBuilder.h"

#include <algorithm>
#include <cstdio>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace Orlek::Tessaly::UiBuilder {

using namespace Orlek::Engine;

namespace {
// Creates the objects, rectangles and components that scene builders assemble into interface
// trees. The box helpers each make one object with a RectTransform and return it; the Add helpers
// then put a picture, a text or a button on such a box, and AddButton uses ChildBox, AddPicture
// and AddText for its icon and label. HoldToNearestSide must come after ScreenBox, because it
// reads the position that ScreenBox set. Nothing is remembered between calls.
constexpr float kDesignWidth = 1080.0f;
constexpr float kDesignHeight = 1920.0f;
}  // namespace

// A failed load gives null instead of stopping the build, so a caller that touches the sprite must
// check it first, as WorldArt does.
std::shared_ptr<Sprite> Art(const std::string& path, float pivotX, float pivotY) {
    std::string error;
    auto sprite = Sprite::Load(path, &error);
    if (!sprite) {
        std::fprintf(stderr, "missing art: %s\n", error.c_str());
        return nullptr;
    }
    sprite->SetPivot(pivotX, pivotY);
    return sprite;
}

std::shared_ptr<Sprite> WorldArt(const std::string& path, float pivotX, float pivotY) {
    auto sprite = Art(path, pivotX, pivotY);
    if (sprite) {
        sprite->SetPixelsPerUnit(1.0f);
    }
    return sprite;
}

RectTransform* CanvasRoot(Scene& scene, const std::string& name, int sortingOrder) {
    RectTransform* root = Stretch(scene, name, nullptr);
    root->gameObject()->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return root;
}

RectTransform* Stretch(Scene& scene, const std::string& name, Transform* parent) {
    auto* rt = scene.CreateGameObject(name, parent)->AddComponent<RectTransform>();
    // With the anchors on opposite corners, the size delta is added to the parent's size, so zero
    // makes the box match its parent.
    rt->SetAnchorMin({0.0f, 0.0f});
    rt->SetAnchorMax({1.0f, 1.0f});
    rt->SetSizeDelta({0.0f, 0.0f});
    rt->SetAnchoredPosition({0.0f, 0.0f});
    return rt;
}

RectTransform* AnchoredBox(Scene& scene, const std::string& name, Transform* parent, Vector2 anchor,
                           Vector2 position, Vector2 size) {
    auto* rt = scene.CreateGameObject(name, parent)->AddComponent<RectTransform>();
    // Both anchors share one point, so the box keeps `size` whatever the parent measures.
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

Image* ProgressBar(Scene& scene, const std::string& name, Transform* parent, Vector2 position) {
    RectTransform* bar = AnchoredBox(scene, name, parent, {0.5f, 0.5f}, position, {800.0f, 70.0f});
    bar->gameObject()->AddComponent<Image>()->sprite = Art("art/bar_bg.svg");
    // The fill is 20 smaller than the bar both ways, which leaves a border of 10 all round. It
    // must stay a direct child, since BuildStartSceneLook reaches the bar through the fill's
    // parent.
    RectTransform* fillBox =
        AnchoredBox(scene, "Fill", bar->transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {780.0f, 50.0f});
    auto* fill = fillBox->gameObject()->AddComponent<Image>();
    fill->sprite = Art("art/bar_fill.svg");
    fill->type = Image::Type::Filled;
    fill->raycastTarget = false;
    return fill;
}

RectTransform* ScreenBox(Scene& scene, const std::string& name, Transform* parent, Edge edge,
                         float x, float y, float width, float height) {
    auto* rt = scene.CreateGameObject(name, parent)->AddComponent<RectTransform>();
    Vector2 anchor{0.0f, 0.5f};
    // Turns y down into y up, measured from the held edge: y = 1800 gives -840 from the centre,
    // -1800 from the top or 120 from the bottom.
    Vector2 position{x, kDesignHeight * 0.5f - y};
    if (edge == Edge::Top) {
        anchor = {0.0f, 1.0f};
        position = {x, -y};
    } else if (edge == Edge::Bottom) {
        anchor = {0.0f, 0.0f};
        position = {x, kDesignHeight - y};
    }
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetSizeDelta({width, height});
    rt->SetAnchoredPosition(position);
    return rt;
}

// Call it once per box: x must still count from the left edge, and after a move to the right side
// a second call would take the negative x for the left third.
void HoldToNearestSide(RectTransform* box) {
    // ScreenBox measures x from the left edge.
    const Vector2 at = box->anchoredPosition();
    float side = 0.0f;
    // The limits 360 and 720 themselves belong to the middle third.
    if (at.x > kDesignWidth * 2.0f / 3.0f) {
        side = 1.0f;
    } else if (at.x >= kDesignWidth / 3.0f) {
        side = 0.5f;
    }
    box->SetAnchorMin({side, box->anchorMin().y});
    box->SetAnchorMax({side, box->anchorMax().y});
    // Subtracting the new anchor's own x keeps the box in place at the design width: x = 900 gives
    // side 1 and a position of -180.
    box->SetAnchoredPosition({at.x - side * kDesignWidth, at.y});
}

RectTransform* ChildBox(Scene& scene, const std::string& name, Transform* parent, float dx,
                        float dy, float width, float height) {
    auto* rt = scene.CreateGameObject(name, parent)->AddComponent<RectTransform>();
    rt->SetSizeDelta({width, height});
    rt->SetAnchoredPosition({dx, dy});
    return rt;
}

Image* AddPicture(RectTransform* box, const std::string& art) {
    auto* image = box->gameObject()->AddComponent<Image>();
    image->sprite = Art(art);
    image->raycastTarget = false;
    return image;
}

Text* AddText(RectTransform* box, const std::string& text, float fontSize, Color color,
              const char* font, TextAnchor alignment) {
    auto* t = box->gameObject()->AddComponent<Text>();
    t->SetText(text);
    t->fontSize = fontSize;
    t->color = color;
    t->font = font;
    t->alignment = alignment;
    t->raycastTarget = false;
    return t;
}

Button* AddButton(RectTransform* box, const std::string& baseArt, const std::string& iconArt,
                  const std::string& caption, float captionSize) {
    GameObject* object = box->gameObject();
    auto* base = object->AddComponent<Image>();
    base->sprite = Art(baseArt);
    auto* button = object->AddComponent<Button>();
    Scene& scene = *object->scene();
    // This is the real size only for a box anchored at one point; a box from Stretch would give
    // zero here.
    const Vector2 size = box->sizeDelta();
    // The face sits a little above the picture's centre (the lip is below it).
    const float faceY = size.y * 0.03f;
    const float iconSize = std::min(size.x, size.y) * 0.55f;
    if (!iconArt.empty()) {
        // With a caption the icon is centred half a height in from the left edge: a 400 x 100
        // button puts it at x = -150, 55 wide.
        const float iconX = caption.empty() ? 0.0f : -size.x * 0.5f + size.y * 0.5f;
        AddPicture(ChildBox(scene, "Icon", box->transform(), iconX, faceY, iconSize, iconSize),
                   iconArt);
    }
    if (!caption.empty()) {
        // An icon takes 0.6 of the height off the label's left, and moving the centre by half of
        // that keeps the right edges level: at 400 x 100 the label is 340 wide, centred at x = 30.
        const float left = iconArt.empty() ? 0.0f : size.y * 0.6f;
        AddText(ChildBox(scene, "Label", box->transform(), left * 0.5f, faceY, size.x - left,
                         size.y * 0.8f),
                caption, captionSize, Color::White());
    }
    return button;
}

}  // namespace Orlek::Tessaly::UiBuilder
