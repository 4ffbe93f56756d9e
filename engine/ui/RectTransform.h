// Rectangle layout of interface objects: anchors, pivot, anchored position and size.
//
// Coordinates are design points with y up. A RectTransform whose parent has none lays out
// against the canvas root rectangle (0, 0)-(1080, 1920) (Runtime::canvasDesignSize). The
// object's Transform holds the pivot's position in the parent's space; the anchored position is
// that position relative to the anchors' reference point, so the two always agree.
#pragma once

#include <array>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Orlek::Engine {

/// An axis-aligned rectangle.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    /// Lower-left corner.
    Vector2 min() const { return {x, y}; }
    /// Upper-right corner.
    Vector2 max() const { return {x + width, y + height}; }
    /// Width and height.
    Vector2 size() const { return {width, height}; }
    /// The centre point.
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// True when `point` lies inside or on the border.
    bool Contains(Vector2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

/// Layout rectangle of an interface object, relative to its parent's rectangle.
class RectTransform : public Component {
public:
    /// Anchor of the lower-left corner, as a fraction of the parent's rectangle.
    Vector2 anchorMin() const { return anchorMin_; }
    /// Anchor of the upper-right corner, as a fraction of the parent's rectangle.
    Vector2 anchorMax() const { return anchorMax_; }
    /// Pivot, as a fraction of this rectangle (0.5, 0.5 is the centre).
    Vector2 pivot() const { return pivot_; }
    /// Size beyond the anchors' span.
    Vector2 sizeDelta() const { return sizeDelta_; }
    /// Pivot position relative to the anchors' reference point.
    Vector2 anchoredPosition() const;

    /// Sets the lower-left anchor (anchored positions of this and its children stay).
    void SetAnchorMin(Vector2 anchor);
    /// Sets the upper-right anchor (anchored positions of this and its children stay).
    void SetAnchorMax(Vector2 anchor);
    /// Sets the pivot (anchored positions stay).
    void SetPivot(Vector2 pivot);
    /// Sets the size delta (anchored positions of the children stay).
    void SetSizeDelta(Vector2 size);
    /// Moves the pivot relative to the anchors' reference point.
    void SetAnchoredPosition(Vector2 position);

    /// This rectangle in its own space (the pivot at the origin).
    Rect rect() const;
    /// The parent's rectangle in the parent's space (the canvas root for top objects).
    Rect parentRect() const;
    /// Corners in world (canvas) space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector2, 4> GetWorldCorners() const;
    /// Bounding rectangle of the world corners.
    Rect worldRect() const;

    /// The parent's RectTransform, or nullptr.
    RectTransform* parentRectTransform() const;

protected:
    /// Places the object at its anchors.
    void OnAttached() override;

private:
    template <class Change>
    void ChangeLayout(Change&& change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace Orlek::Engine
