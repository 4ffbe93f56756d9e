// The player's data folder under the XDG data home, unless the command line names one.
#include "engine/backend/sdl/PlayerDataFolder.h"

#include <cstdlib>
#include <filesystem>

namespace Orlek::Engine {

namespace fs = std::filesystem;

namespace {

// Works out one folder path from the environment and, for the player's folder, makes it on disk.
// The new folder and the legacy one hang from the same data home, so moving old data in is a
// single rename.
std::string DataHome() {
    // An XDG variable that is relative must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return xdg;
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        return std::string(home) + "/.local/share";
    }
    return {};
}

}  // namespace

std::string XdgDataFolder(const std::string& appFolder) {
    const std::string home = DataHome();
    return home.empty() ? std::string{} : home + "/" + appFolder;
}

std::string PlayerDataFolder(const std::string& chosen, const std::string& appFolder,
                             const std::string& legacyFolder) {
    std::error_code ec;
    if (!chosen.empty()) {
        fs::create_directories(chosen, ec);
        return chosen;
    }
    const std::string folder = XdgDataFolder(appFolder);
    if (folder.empty()) {
        return ".";
    }
    // An existing folder wins: legacy data is not moved over it, and its mode stays as it is.
    if (fs::is_directory(folder, ec)) {
        return folder;
    }
    // The rename and create_directory below both need the parent to exist, and neither makes it.
    fs::create_directories(fs::path(folder).parent_path(), ec);
    const fs::path legacy = legacyFolder.empty() ? fs::path{} : fs::path(DataHome()) / legacyFolder;
    if (!legacy.empty() && fs::is_directory(legacy, ec)) {
        fs::rename(legacy, folder, ec);
    }
    // A failed or skipped rename leaves no folder, so an empty one is made.
    if (!fs::is_directory(folder, ec) && !fs::create_directory(folder, ec)) {
        return ".";
    }
    // A renamed folder keeps its old mode, so 0755 becomes 0700 here too.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
    return folder;
}

}  // namespace Orlek::Engine
