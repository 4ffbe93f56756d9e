// Boat tap.
#include "play/BoatTapHandler.h"

#include "play/Boat.h"

namespace Orlek::Tessaly {

// Passes the tap on, or drops it when no boat is set.
void BoatTapHandler::HandleClick() {
    if (Boat* b = boat.Get()) {
        b->OnBoatClick();
    }
}

}  // namespace Orlek::Tessaly
