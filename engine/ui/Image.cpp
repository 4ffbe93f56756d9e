// Image drawing: the visible part of a filled image is cut from the picture, not squeezed.
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace Orlek::Engine {

// Turns an image's settings into one quad command: box first, then aspect fitting, then the fill
// cut. Both later steps change the quad's rectangle, so each recomputes the pivot to keep the same
// rotation point on screen.
void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::Draw(const UiDraw& ui) const {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr || ui.out == nullptr) {
        return;
    }
    const UiBox box = BoxOf(*rt, ui.screenHeight);
    QuadCommand quad;
    quad.sprite = sprite;
    quad.color = color * ui.tint;
    quad.dst = box.rect;
    quad.angle = box.angle;
    quad.pivotX = box.pivotX;
    quad.pivotY = box.pivotY;
    quad.flipX = box.flipX;
    quad.flipY = box.flipY;
    // The size checks keep the divisions below from dividing by zero.
    if (preserveAspect && sprite && sprite->width() > 0.0f && sprite->height() > 0.0f &&
        box.rect.w > 0.0f && box.rect.h > 0.0f) {
        const float aspect = sprite->width() / sprite->height();
        float w = box.rect.w;
        float h = box.rect.h;
        // A 200x100 box with a square sprite gives 100x100, centred at x offset 50.
        if (w / h > aspect) {
            w = h * aspect;
        } else {
            h = w / aspect;
        }
        const float px = box.rect.x + box.rect.w * box.pivotX;
        const float py = box.rect.y + box.rect.h * box.pivotY;
        quad.dst = {box.rect.x + (box.rect.w - w) * 0.5f, box.rect.y + (box.rect.h - h) * 0.5f, w,
                    h};
        // The pivot may fall outside 0..1: a left-edge pivot in that example becomes -0.5.
        quad.pivotX = (px - quad.dst.x) / w;
        quad.pivotY = (py - quad.dst.y) / h;
    }
    // Taken before the cut, so the command keeps the full size too.
    quad.fullW = quad.dst.w;
    quad.fullH = quad.dst.h;
    if (type == Type::Filled && fillAmount_ < 1.0f) {
        const float f = fillAmount_;
        // Nothing to show, and a zero size would break the pivot division below.
        if (f <= 0.0f) {
            return;
        }
        const DrawRect whole = quad.dst;
        const float pivotPxX = whole.w * quad.pivotX;
        const float pivotPxY = whole.h * quad.pivotY;
        if (fillMethod == FillMethod::Horizontal) {
            // The fill grows from the origin side as seen on screen (a mirrored image mirrors it).
            const bool fromLeft = (fillOrigin == FillOrigin::Start) != quad.flipX;
            quad.dst.w = whole.w * f;
            quad.dst.x = fromLeft ? whole.x : whole.x + whole.w - quad.dst.w;
            // Ignores the flip, unlike fromLeft: uv picks the part of the picture, dst its place
            // on screen.
            const bool uvFromLeft = fillOrigin == FillOrigin::Start;
            quad.uv = {uvFromLeft ? 0.0f : 1.0f - f, 0.0f, f, 1.0f};
        } else {
            const bool fromBottom = (fillOrigin == FillOrigin::Start) != quad.flipY;
            quad.dst.h = whole.h * f;
            // Screen y grows downwards, so the bottom edge is y plus height.
            quad.dst.y = fromBottom ? whole.y + whole.h - quad.dst.h : whole.y;
            const bool uvFromBottom = fillOrigin == FillOrigin::Start;
            quad.uv = {0.0f, uvFromBottom ? 1.0f - f : 0.0f, 1.0f, f};
        }
        // Width 200, pivot 0.5 and a quarter fill from the left give 100 / 50 = 2.
        quad.pivotX = (whole.x + pivotPxX - quad.dst.x) / quad.dst.w;
        quad.pivotY = (whole.y + pivotPxY - quad.dst.y) / quad.dst.h;
    }
    ui.out->push_back(quad);
}

}  // namespace Orlek::Engine
