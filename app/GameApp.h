// One run of the game: back end choice, scenes, scripted input and the frame loop.
#pragma once

#include <ostream>

#include "app/CommandLine.h"

namespace Orlek::Tessaly {

/// Runs the game with `options`; returns the process exit code.
int RunGame(const AppOptions& options, std::ostream& out, std::ostream& err);

}  // namespace Orlek::Tessaly
