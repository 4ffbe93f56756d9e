// Height-based sorting order.
#include "presentation/WorldDrawOrder.h"

#include <cmath>

namespace Orlek::Tessaly::WorldDrawOrder {

int ForHeight(float y) {
    // World units are design pixels: one step per two pixels, from 520 at the top of the
    // screen to 1480 at its bottom.
    return 1000 - static_cast<int>(std::lround(y * 0.5f));
}

}  // namespace Orlek::Tessaly::WorldDrawOrder
