// Placement of a GameObject in the hierarchy: parent, ordered children, local and world 2D pose.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Object.h"

namespace Orlek::Engine {

class GameObject;

/// Parent, ordered children (draw order) and position / z-rotation (degrees) / scale.
class Transform : public Object {
public:
    explicit Transform(GameObject& owner);
    ~Transform() override;

    /// The object this transform places.
    GameObject* gameObject() const { return gameObject_; }

    /// The parent, or nullptr for a root.
    Transform* parent() const { return parent_; }
    /// Re-parents; with `keepWorld` the world pose stays, else the local pose stays.
    /// Null makes it a root of its scene; a parent under this transform is refused.
    void SetParent(Transform* parent, bool keepWorld = true);
    /// The children in order.
    const std::vector<Transform*>& children() const { return children_; }
    /// Number of children.
    std::size_t childCount() const { return children_.size(); }
    /// The child at `index`, or nullptr when out of range.
    Transform* GetChild(std::size_t index) const;
    /// Index among the parent's children (or the scene's roots).
    std::size_t GetSiblingIndex() const;
    /// Moves to `index` among its siblings (clamped).
    void SetSiblingIndex(std::size_t index);
    /// Moves to the end of its siblings (drawn last).
    void SetAsLastSibling();
    /// Moves to the front of its siblings (drawn first).
    void SetAsFirstSibling();
    /// The descendant at a "/"-separated path of child names, or nullptr.
    Transform* Find(std::string_view path) const;
    /// True when this is `other` or below it.
    bool IsChildOf(const Transform& other) const;
    /// The topmost ancestor (itself for a root).
    Transform* root();

    /// Position relative to the parent.
    Vector3 localPosition() const { return localPosition_; }
    /// Sets the position relative to the parent.
    void SetLocalPosition(Vector3 position) { localPosition_ = position; }
    /// Rotation about z in degrees, relative to the parent.
    float localRotation() const { return localRotation_; }
    /// Sets the rotation about z in degrees, relative to the parent.
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    /// Scale relative to the parent.
    Vector3 localScale() const { return localScale_; }
    /// Sets the scale relative to the parent.
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }

    /// World position.
    Vector3 position() const;
    /// Moves to a world position.
    void SetPosition(Vector3 position);
    /// World rotation about z in degrees.
    float rotation() const;
    /// Sets the world rotation about z in degrees.
    void SetRotation(float degrees);
    /// World scale (exact without rotated non-uniform parents).
    Vector3 lossyScale() const;

    /// A point in this transform's local space, in world space.
    Vector3 TransformPoint(Vector3 point) const;
    /// A world point, in this transform's local space.
    Vector3 InverseTransformPoint(Vector3 point) const;

private:
    friend struct detail::Lifecycle;
    friend class GameObject;
    struct Affine;
    Affine LocalMatrix() const;
    Affine WorldMatrix() const;
    void Detach();

    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{};
    float localRotation_ = 0.0f;
    Vector3 localScale_ = Vector3::One();
};

}  // namespace Orlek::Engine
