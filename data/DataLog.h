// Where the game data reports problems it recovers from (a bad stored record, a failing store).
// The data layer has no logger of its own: the game hands it one at start-up.
#pragma once

#include <string>
#include <string_view>

namespace Orlek::Tessaly {

/// Receives one report line, already prefixed with "tessaly data: ".
using DataProblemSink = void (*)(std::string_view line);

/// Sets where reports go; nullptr (the default) drops them. Safe to call from any thread.
void SetDataProblemSink(DataProblemSink sink);

/// Reports a recovered data problem to the sink, if one is set.
void LogDataProblem(const std::string& message);

}  // namespace Orlek::Tessaly
