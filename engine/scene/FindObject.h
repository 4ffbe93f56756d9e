// Finding components by type across the loaded scenes.
#pragma once

#include <vector>

#include "engine/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Orlek::Engine {

/// The first T on an object of the loaded scenes (active objects only unless asked), or nullptr.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (Scene* scene : Runtime::Current().scenes().loadedScenes()) {
        for (GameObject* root : scene->rootGameObjects()) {
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
    }
    return nullptr;
}

/// Every T on objects of the loaded scenes (active objects only unless asked).
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    for (Scene* scene : Runtime::Current().scenes().loadedScenes()) {
        for (GameObject* root : scene->rootGameObjects()) {
            for (T* match : root->GetComponentsInChildren<T>(includeInactive)) {
                found.push_back(match);
            }
        }
    }
    return found;
}

}  // namespace Orlek::Engine
