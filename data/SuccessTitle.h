// Chooses the success popup's title from how many moves over the optimum the player took.
#pragma once

#include <cstdint>
#include <string_view>

namespace Orlek::Tessaly {

/// "AWESOME !!!" up to the optimum, "GREAT !!!" up to 4 over it, else "VICTORY !!!".
std::string_view SuccessTitle(int32_t moveNum, int32_t optimalMoveNum);

}  // namespace Orlek::Tessaly
