// Marking still subtrees by name.
#include "engine/render/StaticLayer.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Orlek::Engine {

// Looks only at the scene's root objects; since it checks for an existing StaticLayer, a repeated
// call adds nothing more.
void MarkStatic(Scene& scene, std::string_view name) {
    for (GameObject* root : scene.rootGameObjects()) {
        if (root->name() == name && root->GetComponent<StaticLayer>() == nullptr) {
            root->AddComponent<StaticLayer>();
        }
    }
}

}  // namespace Orlek::Engine
