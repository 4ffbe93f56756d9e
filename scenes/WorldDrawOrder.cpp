// Height-based sorting order.
#include "scenes/WorldDrawOrder.h"

#include <cmath>

namespace Orlek::Tessaly::WorldDrawOrder {

int ForHeight(float y) {
    // 50 steps per world unit: characters half a row apart still sort apart.
    return 1000 - static_cast<int>(std::lround(y * 50.0f));
}

}  // namespace Orlek::Tessaly::WorldDrawOrder
