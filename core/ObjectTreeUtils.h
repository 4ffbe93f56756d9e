// Finding a component anywhere in an object tree, hidden parts included.
#pragma once

#include "engine/scene/GameObject.h"

namespace Orlek::Core {

/// Searches of an object tree.
class ObjectTreeUtils {
public:
    ObjectTreeUtils() = delete;

    /// The first T under `root` (itself included) in pre-order, inactive objects included;
    /// nullptr when there is none or `root` is null.
    template <class T>
    static T* FindComponentInTree(const Engine::GameObject* root) {
        return root != nullptr ? root->GetComponentInChildren<T>(true) : nullptr;
    }
};

}  // namespace Orlek::Core
