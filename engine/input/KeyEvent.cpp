// Key names.
#include "engine/input/KeyEvent.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace Orlek::Engine {

namespace {

// Lowercases a key name, strips one leading shift prefix and looks the rest up in a fixed table;
// the output event is written only on a match.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        // The cast keeps bytes above 127 from reaching tolower as negative values, which is
        // undefined behaviour.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

}  // namespace

bool KeyFromName(std::string_view name, KeyEvent& out) {
    static constexpr std::array<std::pair<std::string_view, Key>, 15> kNames{{
        {"escape", Key::Escape},
        {"esc", Key::Escape},
        {"back", Key::Back},
        {"return", Key::Enter},
        {"enter", Key::Enter},
        {"kp_enter", Key::Enter},
        {"space", Key::Space},
        {"tab", Key::Tab},
        {"left", Key::Left},
        {"right", Key::Right},
        {"up", Key::Up},
        {"down", Key::Down},
        {"z", Key::Z},
        {"r", Key::R},
        {"iso_left_tab", Key::Tab},
    }};
    std::string lower = Lower(name);
    bool shift = false;
    // Searching back from position 0 can only match at the start, so "Shift+Tab" becomes "tab"
    // with shift set.
    if (lower.rfind("shift+", 0) == 0) {
        shift = true;
        lower.erase(0, 6);
    }
    for (const auto& [keyName, key] : kNames) {
        if (lower == keyName) {
            // X11 reports Shift+Tab as ISO_Left_Tab, so that name implies shift without a prefix.
            out = {key, shift || lower == "iso_left_tab"};
            return true;
        }
    }
    return false;
}

}  // namespace Orlek::Engine
