// Boat sorting.
#include "presentation/BoatLook.h"

#include "presentation/WorldDrawOrder.h"

namespace Orlek::Tessaly {

void BoatLook::LateUpdate() {
    // Both pictures take their order from one height reading, so the front stays a fixed step
    // above the back wherever the boat moves.
    const int order = WorldDrawOrder::ForHeight(transform()->position().y);
    if (Engine::SpriteRenderer* r = back.Get()) {
        r->sortingOrder = order;
    }
    if (Engine::SpriteRenderer* r = front.Get()) {
        r->sortingOrder = order + WorldDrawOrder::kFrontAboveBoat;
    }
}

}  // namespace Orlek::Tessaly
