// The common base of the legacy boat and characters: two authored anchors, one per bank.
#pragma once

#include "data/Enums.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Orlek::Tessaly {

/// Something that stands on a bank or in the boat; writing `Location` moves it to its anchor.
class CrossingObjectOld : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> originalPos;     ///< its anchor on the original bank
    Engine::Ref<Engine::Transform> destinationPos;  ///< its anchor on the destination bank

    ObjectLocation Location() const { return location; }
    /// A bank moves the object to that bank's anchor; OnBoat leaves it where it is.
    void SetLocation(ObjectLocation value);

protected:
    Engine::Vector3 AnchorOf(ObjectLocation bank) const;

    ObjectLocation location = ObjectLocation::OriginalBank;
};

}  // namespace Orlek::Tessaly
