// Only the first two thresholds are tested; anything beyond them gets the last title.
#include "data/SuccessTitle.h"

#include <cstddef>
#include <cstdint>

#include "data/Defines.h"

namespace Orlek::Tessaly {

std::string_view SuccessTitle(int32_t moveNum, int32_t optimalMoveNum) {
    // 64-bit so that extreme move counts cannot overflow the difference.
    const int64_t over = static_cast<int64_t>(moveNum) - optimalMoveNum;
    for (std::size_t i = 0; i + 1 < Defines::SUCCESS_TITLE.size(); ++i) {
        if (Defines::SUCCESS_MOVE_COMPARE[i] >= over) {
            return Defines::SUCCESS_TITLE[i];
        }
    }
    return Defines::SUCCESS_TITLE.back();
}

}  // namespace Orlek::Tessaly
