// Moving a legacy object to its anchor.
#include "legacy/CrossingObjectOld.h"

namespace Orlek::Tessaly {

void CrossingObjectOld::SetLocation(ObjectLocation value) {
    location = value;
    if (value != ObjectLocation::OnBoat) {
        transform()->SetPosition(AnchorOf(value));
    }
}

// With no anchor set, the object's own position is returned, so SetLocation leaves it where it
// stands. Any value other than DestinationBank, OnBoat included, selects originalPos.
Engine::Vector3 CrossingObjectOld::AnchorOf(ObjectLocation bank) const {
    const Engine::Ref<Engine::Transform>& anchor =
        bank == ObjectLocation::DestinationBank ? destinationPos : originalPos;
    return anchor ? anchor->position() : transform()->position();
}

}  // namespace Orlek::Tessaly
