// Key dispatch. A handler may load a scene or destroy objects, so the handlers are gathered as
// Refs first and each is checked again before it hears the press.
#include "engine/input/KeyInput.h"

#include <vector>

#include "engine/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Orlek::Engine {

namespace {

void Collect(GameObject& object, std::vector<Ref<Component>>& out) {
    if (!object.activeSelf()) {
        return;
    }
    for (Component* component : object.components()) {
        if (dynamic_cast<IKeyHandler*>(component) != nullptr) {
            out.emplace_back(component);
        }
    }
    for (Transform* child : object.transform()->children()) {
        Collect(*child->gameObject(), out);
    }
}

}  // namespace

void KeyInput::Process() {
    for (const KeyEvent& event : queue_.TakeAll()) {
        Handle(event);
    }
}

bool KeyInput::Handle(const KeyEvent& event) {
    Runtime* runtime = Runtime::TryCurrent();
    if (runtime == nullptr) {
        return false;
    }
    std::vector<Ref<Component>> handlers;
    for (Scene* scene : runtime->scenes().loadedScenes()) {
        for (GameObject* root : scene->rootGameObjects()) {
            Collect(*root, handlers);
        }
    }
    for (const Ref<Component>& ref : handlers) {
        Component* component = ref.Get();
        if (component != nullptr && component->isActiveAndEnabled() &&
            dynamic_cast<IKeyHandler*>(component)->OnKey(event)) {
            return true;
        }
    }
    return false;
}

}  // namespace Orlek::Engine
