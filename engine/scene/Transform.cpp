// Hierarchy links and 2D affine placement (rotation about z, scale, translation, z offset).
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/detail/Lifecycle.h"

namespace Orlek::Engine {

// x' = a x + c y + tx, y' = b x + d y + ty, z' = zs z + tz.
struct Transform::Affine {
    // The defaults form the identity, so Affine{} can stand in for a missing parent. Values stay
    // double through the products and turn to float only in Apply or when a pose is stored.
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, zs = 1, tz = 0;

    // The right operand acts first, so a parent goes on the left. A move by 10 times a scale of 2
    // takes x = 3 to 16; with the operands swapped it would be 26.
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b,
                b * o.a + d * o.b,
                a * o.c + c * o.d,
                b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx,
                b * o.tx + d * o.ty + ty,
                zs * o.zs,
                zs * o.tz + tz};
    }
    Vector3 Apply(Vector3 p) const {
        return {static_cast<float>(a * p.x + c * p.y + tx),
                static_cast<float>(b * p.x + d * p.y + ty), static_cast<float>(zs * p.z + tz)};
    }
    Affine Inverse() const {
        const double det = a * d - b * c;
        if (det == 0.0 || zs == 0.0) {
            return {};  // a zero scale cannot be undone; identity keeps numbers finite
        }
        // With a = d = 2 and tx = 10, det is 4, inv.a is 0.5 and inv.tx becomes -5, which takes 16
        // back to 3. The translation is worked out afterwards because it needs the inverted a to
        // d.
        Affine inv{d / det, -b / det, -c / det, a / det, 0, 0, 1 / zs, -tz / zs};
        inv.tx = -(inv.a * tx + inv.c * ty);
        inv.ty = -(inv.b * tx + inv.d * ty);
        return inv;
    }
};

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;

// Rotation and scale of a shear-free matrix; `xSign` says which way the x scale points.
void Decompose(double a, double b, double c, double d, double xSign, float& degrees, double& sx,
               double& sy) {
    const double length = std::hypot(a, b);
    // With no x axis left there is no direction to read, so the rotation is given as 0 and the y
    // scale as a plain length. It also keeps the division by sx below from dividing by zero.
    if (length == 0.0) {
        degrees = 0.0f;
        sx = 0.0;
        sy = std::hypot(c, d);
        return;
    }
    // A mirror in x equals a mirror in y plus a half turn, so the matrix alone cannot tell them
    // apart. For a = -2, d = 2 a negative xSign gives scale (-2, 2) at 0 degrees, a positive one
    // (2, -2) at 180.
    const double sign = xSign < 0 ? -1.0 : 1.0;
    sx = sign * length;
    degrees = static_cast<float>(std::atan2(b * sign, a * sign) * kDegrees);
    // The determinant is the product of both scales, so dividing by sx leaves the y scale with its
    // sign.
    sy = (a * d - b * c) / sx;
}

}  // namespace

Transform::Transform(GameObject& owner) : gameObject_(&owner) {}

Transform::~Transform() = default;

Transform::Affine Transform::LocalMatrix() const {
    const double radians = localRotation_ / kDegrees;
    const double cs = std::cos(radians);
    const double sn = std::sin(radians);
    // Scale acts first, then rotation, then translation. At 90 degrees with scale (2, 3) the x
    // axis becomes (0, 2) and the y axis (-3, 0).
    return {cs * localScale_.x, sn * localScale_.x, -sn * localScale_.y, cs * localScale_.y,
            localPosition_.x,   localPosition_.y,   localScale_.z,       localPosition_.z};
}

Transform::Affine Transform::WorldMatrix() const {
    Affine matrix = LocalMatrix();
    // The walk goes from the nearest parent up to the root, each one multiplied on the left.
    // Nothing is cached, so the local setters have nothing to invalidate.
    for (const Transform* up = parent_; up != nullptr; up = up->parent_) {
        matrix = up->LocalMatrix() * matrix;
    }
    return matrix;
}

void Transform::Detach() {
    if (parent_ != nullptr) {
        std::erase(parent_->children_, this);
        parent_ = nullptr;
    } else {
        // A root is listed in its scene instead of in a parent. After this the transform is in
        // neither list, so the caller has to link it again or destroy it.
        std::erase(gameObject_->scene_->roots_, this);
    }
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == parent_ || !gameObject_->alive()) {
        return;
    }
    // IsChildOf also counts the transform itself, so it cannot become its own parent either. A
    // cycle would make the walks along parent_ endless.
    if (parent != nullptr && parent->IsChildOf(*this)) {
        Log::Error("SetParent: '" + gameObject_->name() + "' cannot go under its own child '" +
                   parent->gameObject_->name() + "'");
        return;
    }
    // Taken before the links change, because WorldMatrix follows parent_.
    const Affine world = WorldMatrix();
    // Comes before Adopt, since a root is looked up in the list of the scene its object is in at
    // that moment.
    Detach();
    if (parent != nullptr) {
        Scene* target = parent->gameObject_->scene_;
        if (target != gameObject_->scene_) {
            target->Adopt(*gameObject_);
        }
        parent_ = parent;
        parent->children_.push_back(this);
    } else {
        gameObject_->scene_->roots_.push_back(this);
    }
    if (keepWorld) {
        const Affine parentWorld = parent != nullptr ? parent->WorldMatrix() : Affine{};
        // An unscaled object at world x = 16, put under a parent at 10 with scale 2, gets local x
        // = 3 and scale 0.5.
        const Affine local = parentWorld.Inverse() * world;
        float degrees = 0.0f;
        double sx = 1.0;
        double sy = 1.0;
        // The old local x sign is the hint, so an object mirrored in x stays so where the matrix
        // allows either reading. Shear from a rotated, unevenly scaled parent has no field to go
        // to and is lost.
        Decompose(local.a, local.b, local.c, local.d, localScale_.x, degrees, sx, sy);
        localPosition_ = {static_cast<float>(local.tx), static_cast<float>(local.ty),
                          static_cast<float>(local.tz)};
        localRotation_ = degrees;
        localScale_ = {static_cast<float>(sx), static_cast<float>(sy),
                       static_cast<float>(local.zs)};
    }
    // Runs after the pose is stored, so callbacks set off by a changed active state see the final
    // placement.
    detail::Lifecycle::RefreshHierarchy(*gameObject_);
}

Transform* Transform::GetChild(std::size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
}

std::size_t Transform::GetSiblingIndex() const {
    const std::vector<Transform*>& siblings =
        parent_ != nullptr ? parent_->children_ : gameObject_->scene_->roots_;
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    return static_cast<std::size_t>(it - siblings.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
    std::vector<Transform*>& siblings =
        parent_ != nullptr ? parent_->children_ : gameObject_->scene_->roots_;
    // Removed first, so the index counts the remaining siblings: moving A to 1 in A, B, C gives B,
    // A, C.
    std::erase(siblings, this);
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
}

void Transform::SetAsLastSibling() {
    // This is the largest size_t, which the clamp turns into the end of the list.
    SetSiblingIndex(static_cast<std::size_t>(-1));
}

void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

Transform* Transform::Find(std::string_view path) const {
    // Stays null until a name matches, so an empty path or one of slashes alone gives nullptr, not
    // this transform.
    Transform* at = nullptr;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) {
            continue;
        }
        const std::vector<Transform*>& children = at != nullptr ? at->children_ : children_;
        // The first child with the name wins and the search never backs up to a namesake.
        const auto it = std::find_if(children.begin(), children.end(), [part](const Transform* t) {
            return t->gameObject_->name() == part;
        });
        if (it == children.end()) {
            return nullptr;
        }
        at = *it;
    }
    return at;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* at = this; at != nullptr; at = at->parent_) {
        if (at == &other) {
            return true;
        }
    }
    return false;
}

Transform* Transform::root() {
    Transform* at = this;
    while (at->parent_ != nullptr) {
        at = at->parent_;
    }
    return at;
}

Vector3 Transform::position() const {
    return WorldMatrix().Apply({});
}

void Transform::SetPosition(Vector3 position) {
    localPosition_ =
        parent_ != nullptr ? parent_->WorldMatrix().Inverse().Apply(position) : position;
}

float Transform::rotation() const {
    const Affine world = WorldMatrix();
    float degrees = 0.0f;
    double sx = 1.0;
    double sy = 1.0;
    // The sign of the multiplied x scales keeps a mirrored object from being reported half a turn
    // off.
    Decompose(world.a, world.b, world.c, world.d, lossyScale().x, degrees, sx, sy);
    return degrees;
}

void Transform::SetRotation(float degrees) {
    const float delta = degrees - rotation();
    bool mirrored = false;
    if (parent_ != nullptr) {
        // Under a mirrored parent a local turn shows the other way round.
        const Affine parentWorld = parent_->WorldMatrix();
        // A negative determinant means mirrored. Under a parent scaled (-1, 1), turning from world
        // 0 to 30 needs a local change of -30.
        mirrored = parentWorld.a * parentWorld.d - parentWorld.b * parentWorld.c < 0.0;
    }
    localRotation_ += mirrored ? -delta : delta;
}

Vector3 Transform::lossyScale() const {
    Vector3 scale = localScale_;
    for (const Transform* up = parent_; up != nullptr; up = up->parent_) {
        // Multiplies component by component and ignores rotation, but keeps the signs that
        // rotation() needs.
        scale = Vector3::Scale(scale, up->localScale_);
    }
    return scale;
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    return WorldMatrix().Apply(point);
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    return WorldMatrix().Inverse().Apply(point);
}

}  // namespace Orlek::Engine
