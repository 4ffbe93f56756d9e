// A test aid: a button that hides and shows a list of interface objects (to see the scene
// without its interface).
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Orlek::Tessaly {

/// Each tap flips the list between shown and hidden.
class UI_TEST_HideUI : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::GameObject>> hideObjects;  ///< at least one
    bool isHiding = false;

    void Start() override;
    /// Bound to a button.
    void OnHideClick();
};

}  // namespace Orlek::Tessaly
