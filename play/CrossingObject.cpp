// Where a crossing object stands, and moving it when its location is written.
#include "play/CrossingObject.h"

namespace Orlek::Tessaly {

void CrossingObject::SetLocation(ObjectLocation value) {
    location = value;
    if (value == ObjectLocation::OnBoat) {
        return;  // the boat places its passengers
    }
    const bool destination = value == ObjectLocation::DestinationBank;
    if (isBoat) {
        transform()->SetPosition(destination ? DestinationBank() : OriginalBank());
    } else {
        transform()->SetPosition(destination ? randomDestPos : randomOrigPos);
    }
}

Engine::Vector3 CrossingObject::OriginalBank() const {
    return originalPos ? originalPos->position() : transform()->position();
}

Engine::Vector3 CrossingObject::DestinationBank() const {
    return destinationPos ? destinationPos->position() : transform()->position();
}

void CrossingObject::InitPositionBank(Engine::Vector3 ranOri, Engine::Vector3 ranDes) {
    randomOrigPos = ranOri;
    randomDestPos = ranDes;
}

}  // namespace Orlek::Tessaly
