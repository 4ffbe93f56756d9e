// Where the player's data (the preference store, logs) lives on this machine.
#pragma once

#include <string>

namespace Orlek::Engine {

/// The folder under the user's data home for `appFolder`: $XDG_DATA_HOME/<appFolder> when that
/// is an absolute path, else ~/.local/share/<appFolder>; empty when neither can be known.
std::string XdgDataFolder(const std::string& appFolder);

/// The player's data folder: `chosen` when given (made if missing), else the XDG data folder
/// for `appFolder`, made with mode 0700 (private to the player), else the working folder ".".
/// A first run there moves in what an older build kept in `legacyFolder` (a path under the
/// data home, as SDL's preference folder was), so that no progress is lost.
std::string PlayerDataFolder(const std::string& chosen, const std::string& appFolder,
                             const std::string& legacyFolder = {});

}  // namespace Orlek::Engine
