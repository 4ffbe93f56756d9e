// Boat sorting.
#include "scenes/BoatLook.h"

#include "scenes/WorldDrawOrder.h"

namespace Orlek::Tessaly {

// Sorts the boat's back by its height and the front two higher: at y 0 they get 1000 and 1002,
// leaving 1001 for seated characters.
void BoatLook::LateUpdate() {
    const int order = WorldDrawOrder::ForHeight(transform()->position().y);
    if (Engine::SpriteRenderer* r = back.Get()) {
        r->sortingOrder = order;
    }
    if (Engine::SpriteRenderer* r = front.Get()) {
        r->sortingOrder = order + WorldDrawOrder::kFrontAboveBoat;
    }
}

}  // namespace Orlek::Tessaly
