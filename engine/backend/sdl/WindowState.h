// The window's size, place and fullscreen choice, kept between runs in a small JSON file in
// the player's data folder.
#pragma once

#include <optional>
#include <string>

namespace Orlek::Engine {

/// How the player left the window; the size and place are those of the last windowed state.
struct WindowState {
    int width = 540;  ///< points
    int height = 960;
    std::optional<int> x;  ///< desktop position; none lets the window open centred
    std::optional<int> y;
    bool fullscreen = false;
    friend bool operator==(const WindowState&, const WindowState&) = default;
};

/// The state kept at `path`; none when the file is missing or unreadable, or holds sizes out
/// of reason (so a damaged file never opens a useless window).
std::optional<WindowState> LoadWindowState(const std::string& path);
/// Writes the state to `path` through a temporary file, so that a crash leaves the old or the
/// new state, never half of one; false when it cannot be written.
bool SaveWindowState(const std::string& path, const WindowState& state);

}  // namespace Orlek::Engine
