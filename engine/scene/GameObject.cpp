// GameObject creation, activation and lookups by path.
#include "engine/scene/GameObject.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/detail/Lifecycle.h"
#include "engine/scene/detail/RuntimeInternals.h"

namespace Orlek::Engine {

// Backs the remembered component casts and covers how nodes are created, activated and given
// components. Add stores one cast result by linear probing and does not look for duplicates, so
// callers must have missed in Find first. Create chooses a scene, which then makes the object.
// Attach takes ownership of a component before the lifecycle hears of it, and SetActive leaves the
// effect on the subtree to a lifecycle refresh.
void detail::CastTable::Add(const std::type_info* type, std::ptrdiff_t offset) {
    // Kept at most half full, so that a miss ends at an empty slot within a probe or two.
    if ((used_ + 1) * 2 > slots_.size()) {
        // With 16 slots the ninth type gets here, as (8 + 1) * 2 is 18, and the table grows to 32.
        std::vector<Slot> old = std::move(slots_);
        const std::size_t size = old.empty() ? 16 : old.size() * 2;
        slots_.assign(size, Slot{});
        shift_ = 64;
        // Ends with shift_ at 64 minus log2(size): 16 slots give 60, so SlotOf yields the top four
        // bits, 0 to 15. Old entries must be added again because their slots depend on it.
        for (std::size_t s = size; s > 1; s >>= 1) {
            --shift_;
        }
        used_ = 0;
        for (const Slot& slot : old) {
            if (slot.type != nullptr) {
                Add(slot.type, slot.offset);
            }
        }
    }
    std::size_t i = SlotOf(type);
    while (slots_[i].type != nullptr) {
        // The mask wraps the index to 0 after the last slot, which works only for a power-of-two
        // size.
        i = (i + 1) & (slots_.size() - 1);
    }
    slots_[i] = {type, offset};
    ++used_;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    if (parent != nullptr) {
        return parent->gameObject()->scene()->CreateGameObject(std::move(name), parent);
    }
    SceneManager& scenes = Runtime::Current().scenes();
    Scene* scene = scenes.sceneBeingBuilt();
    return (scene != nullptr ? *scene : scenes.activeScene()).CreateGameObject(std::move(name));
}

GameObject::GameObject(std::string name, Scene& scene)
    : Object(std::move(name)), transform_(*this), scene_(&scene) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || !alive()) {
        return;
    }
    activeSelf_ = active;
    detail::Lifecycle::RefreshHierarchy(*this);
}

std::vector<Component*> GameObject::components() const {
    std::vector<Component*> all;
    all.reserve(components_.size());
    for (const auto& component : components_) {
        all.push_back(component.get());
    }
    return all;
}

GameObject* GameObject::FindChild(std::string_view path) const {
    Transform* found = transform_.Find(path);
    return found != nullptr ? found->gameObject() : nullptr;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    if (raw->name().empty()) {
        raw->SetName(name());
    }
    components_.push_back(std::move(component));
    // Hooks can run from here, so the back pointer, name and list entry are already set.
    detail::Lifecycle::Attached(*raw);
    return raw;
}

}  // namespace Orlek::Engine
