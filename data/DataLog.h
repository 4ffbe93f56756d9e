// Where the game data reports problems it recovers from (a bad stored record, a failing store).
#pragma once

#include <string>

namespace Orlek::Tessaly {

/// Logs a recovered data problem through the game's logger.
void LogDataProblem(const std::string& message);

}  // namespace Orlek::Tessaly
