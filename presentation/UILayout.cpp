// River band layout.
#include "presentation/UILayout.h"

#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace Orlek::Tessaly {

void UILayout::Start() {
    const Engine::Camera* camera = Engine::Camera::main();
    Engine::RectTransform* top = backgroundTop.Get();
    Engine::RectTransform* bottom = backgroundBottom.Get();
    // A zero orthographicSize would make the division for `c` meaningless, so nothing is moved or
    // scaled.
    if (camera == nullptr || camera->orthographicSize == 0.0f || top == nullptr ||
        bottom == nullptr) {
        return;  // a content error: nothing to fit
    }
    const float o = camera->orthographicSize;
    const auto h = static_cast<float>(Engine::Screen::height());
    const Engine::Vector2 topAt = top->anchoredPosition();
    const Engine::Vector2 bottomAt = bottom->anchoredPosition();
    // Corners in order lower-left, upper-left, upper-right, lower-right.
    const Engine::Vector2 lowerLeft = top->GetWorldCorners()[0];
    // The corners are passed on as screen points, which relies on a canvas whose world space is
    // screen space.
    const Engine::Vector2 upperRight = bottom->GetWorldCorners()[2];
    const Engine::Vector3 a = camera->ScreenToWorldPoint({lowerLeft.x, lowerLeft.y, 0.0f});
    const Engine::Vector3 b = camera->ScreenToWorldPoint({upperRight.x, upperRight.y, 0.0f});
    const float g = a.y - b.y;
    const float w = b.x - a.x;
    // The gap's share of the view height, less the wanted share; positive means the river band is
    // too tall. With o = 5, g = 4 and a ratio of 0.3, c is 0.1.
    const float c = g / (2.0f * o) - waterHeightRatio;
    if (std::abs(c) > waterHeightRatioCompareMin) {
        // Each panel takes half the excess: c = 0.1 and h = 2000 move both inwards by 100, while
        // waves shrink to 0.9. A negative c moves them apart.
        const float d = c * h * 0.5f;
        top->SetAnchoredPosition({topAt.x, topAt.y - d});
        bottom->SetAnchoredPosition({bottomAt.x, bottomAt.y + d});
        for (Engine::Ref<Engine::Transform>& wave : listWaveTrans) {
            if (Engine::Transform* t = wave.Get()) {
                const Engine::Vector3 s = t->localScale();
                t->SetLocalScale({s.x * (1.0f - c), s.y * (1.0f - c), s.z * (1.0f - c)});
            }
        }
    }
    if (Engine::Transform* water = waterTrans.Get()) {
        // Runs even when the panels stay put, using the gap measured before any shift.
        water->SetLocalScale({w + 1.0f, g + 2.0f, water->localScale().z});
    }
}

}  // namespace Orlek::Tessaly
