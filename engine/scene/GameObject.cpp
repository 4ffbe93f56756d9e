// GameObject creation, activation and lookups by path.
#include "engine/scene/GameObject.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/detail/Lifecycle.h"
#include "engine/scene/detail/RuntimeInternals.h"

namespace Orlek::Engine {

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
    detail::Lifecycle::Attached(*raw);
    return raw;
}

}  // namespace Orlek::Engine
