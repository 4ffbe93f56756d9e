// The game's texts are filled by the core formatter; older includes of this header still find it.
#pragma once

#include "core/TextFormat.h"

namespace Orlek::Tessaly {

using Core::FormatText;

}  // namespace Orlek::Tessaly
