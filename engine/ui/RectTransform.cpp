// Rectangle layout math; the Transform keeps the pivot's position in the parent's space.
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Runtime.h"
#include "engine/scene/GameObject.h"

namespace Orlek::Engine {

namespace {
// Computes interface rectangles from anchors, pivot and size delta. A rectangle's size depends on
// its parent's, so rect() climbs through parentRect() until a parent has no RectTransform and the
// canvas rectangle answers. Sizes are worked out on each call and not stored; the Transform stores
// the resulting pivot position. That is why the layout setters go through ChangeLayout, which
// rewrites the stored positions of this object and the rectangles below it.
Rect RootRect() {
    const Runtime* runtime = Runtime::TryCurrent();
    const Vector2 size = runtime != nullptr ? runtime->canvasDesignSize() : Vector2{1080, 1920};
    return {0.0f, 0.0f, size.x, size.y};
}

// Descends through children without a RectTransform too, so rectangles nested under a plain object
// are also found. Appends to `out`, parents before their children.
void CollectRects(const Transform& at, std::vector<RectTransform*>& out) {
    for (const Transform* child : at.children()) {
        if (auto* rect = child->gameObject()->GetComponent<RectTransform>()) {
            out.push_back(rect);
        }
        CollectRects(*child, out);
    }
}
}  // namespace

RectTransform* RectTransform::parentRectTransform() const {
    const Transform* parent = transform()->parent();
    return parent != nullptr ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::parentRect() const {
    const RectTransform* parent = parentRectTransform();
    return parent != nullptr ? parent->rect() : RootRect();
}

Rect RectTransform::rect() const {
    const Rect parent = parentRect();
    // The anchors' span of the parent plus the size delta. Anchors 0 to 1 in a 1080 wide parent
    // with a delta of -20 give a width of 1060; equal anchors leave just the delta.
    const Vector2 size = Vector2::Scale(anchorMax_ - anchorMin_, parent.size()) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

namespace {
// Where the anchors put the pivot when the anchored position is zero, in the parent's space.
Vector2 AnchorReference(const Rect& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot) {
    // Starts from the parent's own lower-left corner, which is seldom the origin: a 200 wide
    // parent with pivot 0.5 begins at -100, so an anchor of 0.5 lands at 0.
    const Vector2 low = parent.min() + Vector2::Scale(anchorMin, parent.size());
    const Vector2 high = parent.min() + Vector2::Scale(anchorMax, parent.size());
    return {low.x + (high.x - low.x) * pivot.x, low.y + (high.y - low.y) * pivot.y};
}
}  // namespace

Vector2 RectTransform::anchoredPosition() const {
    return transform()->localPosition().xy() -
           AnchorReference(parentRect(), anchorMin_, anchorMax_, pivot_);
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    const Vector2 local = AnchorReference(parentRect(), anchorMin_, anchorMax_, pivot_) + position;
    const Vector3 old = transform()->localPosition();
    // Layout sets x and y; z is carried over unchanged.
    transform()->SetLocalPosition({local.x, local.y, old.z});
}

template <class Change>
void RectTransform::ChangeLayout(Change&& change) {
    // Keep every anchored position below (and this one) while the rectangles move.
    std::vector<std::pair<RectTransform*, Vector2>> kept{{this, anchoredPosition()}};
    std::vector<RectTransform*> below;
    CollectRects(*transform(), below);
    for (RectTransform* rect : below) {
        kept.emplace_back(rect, rect->anchoredPosition());
    }
    // Must come after the positions are read, since anchoredPosition() is computed from the fields
    // changed here. Moving both x anchors from 0.5 to 1 under a 1080 wide root then takes an
    // object at anchored x 0 from local x 540 to 1080.
    change();
    for (auto& [rect, position] : kept) {
        rect->SetAnchoredPosition(position);
    }
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    ChangeLayout([&] { anchorMin_ = anchor; });
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    ChangeLayout([&] { anchorMax_ = anchor; });
}

// With equal anchors the pivot point stays put and the rectangle shifts around it: a width of 100
// spans -50 to 50 at pivot 0.5 and 0 to 100 at pivot 0.
void RectTransform::SetPivot(Vector2 pivot) {
    ChangeLayout([&] { pivot_ = pivot; });
}

void RectTransform::SetSizeDelta(Vector2 size) {
    ChangeLayout([&] { sizeDelta_ = size; });
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
    const Rect local = rect();
    const Transform* t = transform();
    return {t->TransformPoint(Vector2{local.x, local.y}).xy(),
            t->TransformPoint(Vector2{local.x, local.y + local.height}).xy(),
            t->TransformPoint(Vector2{local.x + local.width, local.y + local.height}).xy(),
            t->TransformPoint(Vector2{local.x + local.width, local.y}).xy()};
}

Rect RectTransform::worldRect() const {
    const auto corners = GetWorldCorners();
    Vector2 low = corners[0];
    Vector2 high = corners[0];
    for (const Vector2& corner : corners) {
        // A rotated rectangle can have its extremes at different corners, so each corner is
        // compared on both axes.
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void RectTransform::OnAttached() {
    SetAnchoredPosition({0.0f, 0.0f});
}

}  // namespace Orlek::Engine
