// The common base of the boat and the characters: where it stands and its two bank spots.
#pragma once

#include "data/Enums.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Orlek::Tessaly {

/// Something that stands on a bank or in the boat; writing `Location` moves it there.
class CrossingObject : public Engine::Component {
public:
    bool isBoat = false;                            ///< the object is the boat
    Engine::Ref<Engine::Transform> originalPos;     ///< boat's mooring point, original bank
    Engine::Ref<Engine::Transform> destinationPos;  ///< boat's mooring point, destination bank
    Engine::Vector3 randomOrigPos;                  ///< character's spot on the original bank
    Engine::Vector3 randomDestPos;                  ///< character's spot on the destination bank

    /// Where the object is.
    ObjectLocation Location() const { return location; }
    /// Stores the location and moves the object to its point on that bank (not for OnBoat).
    void SetLocation(ObjectLocation value);

    /// World position of the original mooring point.
    Engine::Vector3 OriginalBank() const;
    /// World position of the destination mooring point.
    Engine::Vector3 DestinationBank() const;

    /// Gives a character its spots on both banks for this (re)start.
    void InitPositionBank(Engine::Vector3 ranOri, Engine::Vector3 ranDes);

protected:
    ObjectLocation location = ObjectLocation::OriginalBank;
};

}  // namespace Orlek::Tessaly
