// A tap on the boat counts as the Go button.
#pragma once

#include "core/IClickHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Orlek::Tessaly {

class Boat;

/// Click handler of the boat's object (with a ClickListener beside it).
class BoatTapHandler : public Engine::Component, public Core::IClickHandler {
public:
    Engine::Ref<Boat> boat;

    void HandleClick() override;
};

}  // namespace Orlek::Tessaly
