// A node of the scene: a name, an active flag, its Transform and its components.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace Orlek::Engine {

class Scene;

namespace detail {

/// From a component's dynamic type to the pointer adjustment of one cast, or kNot when it
/// fails: open addressing over a power-of-two table, as a scene holds a few dozen types.
class CastTable {
public:
    static constexpr std::ptrdiff_t kNot = std::numeric_limits<std::ptrdiff_t>::min();

    /// The adjustment remembered for `type`, or nullptr.
    const std::ptrdiff_t* Find(const std::type_info* type) const {
        if (slots_.empty()) {
            return nullptr;
        }
        for (std::size_t i = SlotOf(type);; i = (i + 1) & (slots_.size() - 1)) {
            if (slots_[i].type == type) {
                return &slots_[i].offset;
            }
            if (slots_[i].type == nullptr) {
                return nullptr;
            }
        }
    }
    /// Remembers the adjustment for a type not in the table.
    void Add(const std::type_info* type, std::ptrdiff_t offset);

private:
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
    };
    // Fibonacci hashing: the top bits of the product, as type_info objects are aligned.
    std::size_t SlotOf(const std::type_info* type) const {
        return static_cast<std::size_t>(
            (reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> shift_);
    }

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
    int shift_ = 64;
};

/// `dynamic_cast<T*>(component)`, remembered per dynamic type: a failed cast walks the class
/// tree comparing type names, and the frame's walks over the scene ask the same few questions
/// of every component. The answer and the pointer adjustment are fixed for a complete type.
template <class T>
T* ComponentAs(Component* component) {
    if (component == nullptr) {
        return nullptr;
    }
    thread_local CastTable known;
    const std::type_info* type = &typeid(*component);
    std::ptrdiff_t offset = 0;
    if (const std::ptrdiff_t* found = known.Find(type)) {
        offset = *found;
    } else {
        T* cast = dynamic_cast<T*>(component);
        offset = cast == nullptr ? CastTable::kNot
                                 : reinterpret_cast<const char*>(cast) -
                                       reinterpret_cast<const char*>(component);
        known.Add(type, offset);
    }
    if (offset == CastTable::kNot) {
        return nullptr;
    }
    return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
}

}  // namespace detail

/// Scene node that owns its Transform and its components.
class GameObject : public Object {
public:
    /// Creates an object in `parent`'s scene, else in the scene being built, else the active one.
    static GameObject* Create(std::string name, Transform* parent = nullptr);

    ~GameObject() override;

    /// The object's transform (always present).
    Transform* transform() { return &transform_; }
    /// The object's transform (always present).
    const Transform* transform() const { return &transform_; }
    /// The scene that owns the object.
    Scene* scene() const { return scene_; }

    /// Its own active flag.
    bool activeSelf() const { return activeSelf_; }
    /// True when it and all its parents are active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activates or deactivates the object (and so its subtree's components).
    void SetActive(bool active);

    /// Adds a component constructed from `args`; Awake/OnEnable follow the lifecycle rules.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    /// The first component of type T, or nullptr.
    template <class T>
    T* GetComponent() const;
    /// Every component of type T on this object.
    template <class T>
    std::vector<T*> GetComponents() const;
    /// Calls `visit` with every component of type T on this object, in order, collecting
    /// nothing (for walks that run every frame).
    template <class T, class Visit>
    void ForEachComponent(Visit&& visit) const;
    /// The first T on this object or below it, pre-order; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    /// Every T on this object and below it, pre-order; inactive objects only when asked.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// The first T on this object or its ancestors; inactive objects only when asked.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    /// All components in the order they were added.
    std::vector<Component*> components() const;

    /// The descendant object at a "/"-separated path of child names, or nullptr.
    GameObject* FindChild(std::string_view path) const;

private:
    friend struct detail::Lifecycle;
    friend class Scene;
    friend class Transform;
    GameObject(std::string name, Scene& scene);
    Component* Attach(std::unique_ptr<Component> component);
    template <class T, class Visit>
    bool VisitInChildren(bool includeInactive, Visit&& visit) const;

    Transform transform_;
    Scene* scene_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* found = detail::ComponentAs<T>(component.get())) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (auto* match = detail::ComponentAs<T>(component.get())) {
            found.push_back(match);
        }
    }
    return found;
}

template <class T, class Visit>
void GameObject::ForEachComponent(Visit&& visit) const {
    for (const auto& component : components_) {
        if (auto* match = detail::ComponentAs<T>(component.get())) {
            visit(match);
        }
    }
}

template <class T, class Visit>
bool GameObject::VisitInChildren(bool includeInactive, Visit&& visit) const {
    if (!includeInactive && !activeInHierarchy_) {
        return false;
    }
    for (const auto& component : components_) {
        if (auto* match = detail::ComponentAs<T>(component.get())) {
            if (visit(match)) {
                return true;
            }
        }
    }
    for (const Transform* child : transform_.children()) {
        if (child->gameObject()->VisitInChildren<T>(includeInactive, visit)) {
            return true;
        }
    }
    return false;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitInChildren<T>(includeInactive, [&found](T* match) {
        found = match;
        return true;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitInChildren<T>(includeInactive, [&found](T* match) {
        found.push_back(match);
        return false;
    });
    return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* at = &transform_; at != nullptr; at = at->parent()) {
        const GameObject* object = at->gameObject();
        if (!includeInactive && !object->activeInHierarchy()) {
            continue;
        }
        if (T* found = object->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace Orlek::Engine
