// Scene ownership of objects and the order of its roots.
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace Orlek::Engine {

// Creates the objects of a scene, lists them and takes them over from other scenes. objects_ owns
// them and roots_ keeps the order of the roots; CreateGameObject enters a new object in both,
// while Adopt moves ownership only and does not touch roots_.
Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() = default;

GameObject* Scene::CreateGameObject(std::string name, Transform* parent) {
    if (parent != nullptr && parent->gameObject()->scene() != this) {
        // The parent decides the scene: a child asked for here under a parent from elsewhere is
        // made in the parent's scene.
        return parent->gameObject()->scene()->CreateGameObject(std::move(name), parent);
    }
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), *this));
    GameObject* raw = object.get();
    objects_.push_back(std::move(object));
    roots_.push_back(raw->transform());
    if (parent != nullptr) {
        raw->transform()->SetParent(parent, false);
    }
    return raw;
}

std::vector<GameObject*> Scene::rootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(roots_.size());
    for (Transform* root : roots_) {
        roots.push_back(root->gameObject());
    }
    return roots;
}

std::vector<GameObject*> Scene::allGameObjects() const {
    std::vector<GameObject*> all;
    all.reserve(objects_.size());
    for (const auto& object : objects_) {
        all.push_back(object.get());
    }
    return all;
}

void Scene::Adopt(GameObject& object) {
    Scene* from = object.scene_;
    auto it = std::find_if(from->objects_.begin(), from->objects_.end(),
                           [&object](const auto& owned) { return owned.get() == &object; });
    if (it != from->objects_.end()) {
        objects_.push_back(std::move(*it));
        // The move above left a null pointer in this slot; if it stayed, objectCount would count
        // it and allGameObjects would return it.
        from->objects_.erase(it);
    }
    object.scene_ = this;
    for (Transform* child : object.transform()->children()) {
        Adopt(*child->gameObject());
    }
}

}  // namespace Orlek::Engine
