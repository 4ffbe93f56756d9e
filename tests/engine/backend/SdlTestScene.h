// Small helpers for the SDL back-end tests: a runtime with a headless picture, art paths, and
// quick object builders.
#pragma once

#include <memory>
#include <string>

#include "engine/Runtime.h"
#include "engine/backend/headless/HeadlessRenderer.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Orlek::Engine::Testing {

/// A test art file from content/art/showcase.
inline std::shared_ptr<Sprite> TestArt(const std::string& name) {
    auto sprite = Sprite::Load(std::string(TESSALY_SOURCE_DIR) + "/content/art/showcase/" + name);
    return sprite;
}

inline uint8_t R(uint32_t rgb) {
    return static_cast<uint8_t>(rgb >> 16);
}
inline uint8_t G(uint32_t rgb) {
    return static_cast<uint8_t>(rgb >> 8);
}
inline uint8_t B(uint32_t rgb) {
    return static_cast<uint8_t>(rgb);
}

/// An engine with an off-screen picture of `w` x `h` pixels showing the 1080 x 1920 design.
struct SceneRig {
    Runtime runtime;
    HeadlessRenderer picture;

    explicit SceneRig(int w = 540, int h = 960) : picture(w, h) {
        Screen::Reset();
        Application::SetContentDir(std::string(TESSALY_SOURCE_DIR) + "/content");
    }
    /// Draws the current scenes into the picture.
    void Draw() { picture.Render(BuildFrame()); }
    uint32_t At(int x, int y) const { return picture.PixelAt(x, y); }

    /// A world sprite at a world position.
    SpriteRenderer* WorldSprite(const std::string& name, const std::string& art, Vector3 at,
                                int order = 0) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(at);
        auto* r = object->AddComponent<SpriteRenderer>();
        r->sprite = TestArt(art);
        r->sortingOrder = order;
        return r;
    }
    /// A full-screen canvas.
    GameObject* MakeCanvas(const std::string& name, int order = 0) {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<Canvas>()->sortingOrder = order;
        auto* rt = object->AddComponent<RectTransform>();
        rt->SetAnchorMin({0.0f, 0.0f});
        rt->SetAnchorMax({1.0f, 1.0f});
        rt->SetSizeDelta({0.0f, 0.0f});
        rt->SetAnchoredPosition({0.0f, 0.0f});
        return object;
    }
    /// A UI box centred at design point (x, y from the bottom left) of a given size.
    RectTransform* UiBox(const std::string& name, GameObject* parent, Vector2 centre,
                         Vector2 size) {
        GameObject* object = GameObject::Create(name, parent->transform());
        auto* rt = object->AddComponent<RectTransform>();
        rt->SetAnchorMin({0.0f, 0.0f});
        rt->SetAnchorMax({0.0f, 0.0f});
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(centre);
        return rt;
    }
    /// A UI image centred at design point (x, y from the bottom left) of a given size.
    Image* UiImage(const std::string& name, GameObject* parent, Vector2 centre, Vector2 size,
                   const std::string& art = "") {
        auto* image = UiBox(name, parent, centre, size)->gameObject()->AddComponent<Image>();
        if (!art.empty()) {
            image->sprite = TestArt(art);
        }
        return image;
    }
    /// A UI text centred at design point (x, y from the bottom left) in a box of a given size.
    Text* UiText(const std::string& name, GameObject* parent, Vector2 centre, Vector2 size) {
        return UiBox(name, parent, centre, size)->gameObject()->AddComponent<Text>();
    }
};

}  // namespace Orlek::Engine::Testing
