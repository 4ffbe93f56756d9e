// The running-mode tests of the game's utilities (the set tests live with the river rules).
#pragma once

#include "data/GameSettingSO.h"

namespace Orlek::Tessaly::Utils {

/// The player record is wiped at every start and never saved.
inline bool IsResetMode(const GameSettingSO& settings) {
    return settings.RunningMode() == RunningMode::Reset;
}
/// Publisher build: all levels open, publisher start keys, no adverts.
inline bool IsPublisherMode(const GameSettingSO& settings) {
    return settings.RunningMode() == RunningMode::Publisher;
}
/// The store build: services run in production.
inline bool IsProductionMode(const GameSettingSO& settings) {
    return settings.RunningMode() == RunningMode::Production;
}

}  // namespace Orlek::Tessaly::Utils
