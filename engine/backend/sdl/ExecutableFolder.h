// The folder the running program was started from, so that an installed game finds what was
// installed beside it.
#pragma once

#include <string>

namespace Orlek::Engine {

/// The running executable's folder, ending in '/'; empty when the system does not say.
std::string ExecutableFolder();

}  // namespace Orlek::Engine
