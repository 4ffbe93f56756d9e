// The written hint of a level, shown by the tips popup.
#pragma once

#include <string>

namespace Orlek::Tessaly {

/// A hint text and an optional picture (a content path; empty means none).
struct HintObject {
    std::string hintText{};
    std::string hintSprite{};
};

}  // namespace Orlek::Tessaly
