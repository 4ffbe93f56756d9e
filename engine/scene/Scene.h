// A loaded scene: owns its objects and keeps the order of its root objects.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace Orlek::Engine {

class GameObject;
class Transform;

/// A set of objects loaded together and destroyed together.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The name it was registered under ("" for the start-up scene).
    const std::string& name() const { return name_; }
    /// Creates a root object (or a child of `parent`, which must belong to this scene).
    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    /// The root objects in hierarchy order.
    std::vector<GameObject*> rootGameObjects() const;
    /// Every object of the scene in creation order.
    std::vector<GameObject*> allGameObjects() const;
    /// Number of objects the scene owns.
    std::size_t objectCount() const { return objects_.size(); }

private:
    friend struct detail::Lifecycle;
    friend class SceneManager;
    /// Takes ownership of `object` and its subtree from their scene.
    void Adopt(GameObject& object);
    friend class Transform;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
};

}  // namespace Orlek::Engine
