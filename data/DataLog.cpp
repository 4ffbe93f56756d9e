// Recovered data problems go to the game's log; the data itself is never dropped silently
// (a bad record is kept under its ".corrupt" key), so a build without logs loses nothing.
#include "data/DataLog.h"

#include "core/OrlekLogger.h"

namespace Orlek::Tessaly {

void LogDataProblem(const std::string& message) {
    ORLEK_LOG_ERROR("tessaly data: " + message);
}

}  // namespace Orlek::Tessaly
