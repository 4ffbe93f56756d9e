// Where the player's data (the preference store) lives on this machine.
#pragma once

#include <string>

namespace Orlek::Engine {

/// The player's data folder: `chosen` when given (made if missing), else the folder SDL keeps
/// for `organisation`'s `game` (made by SDL), else the working folder ".".
std::string PlayerDataFolder(const std::string& chosen, const char* organisation, const char* game);

}  // namespace Orlek::Engine
