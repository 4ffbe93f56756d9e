// Window state file.
#include "engine/backend/sdl/WindowState.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Orlek::Engine {

namespace {

// Keeps the window state as a small JSON object and accepts it back only as a whole: one bad field
// makes loading return nothing instead of a partly filled state. Loading checks each number's type
// and range, then the finished state; saving writes a temporary file and renames it over the real
// one.
constexpr int kMinSize = 100;
constexpr int kMaxSize = 16384;
constexpr int kMaxOffset = 1 << 20;

// Both sizes must lie in 100 to 16384, and x and y must be present together or absent together.
// The offset limits are exclusive here, so an x of 1048576 passes readInt but is refused by this
// test.
bool Reasonable(const WindowState& s) {
    auto inRange = [](const std::optional<int>& v) {
        return !v || (*v > -kMaxOffset && *v < kMaxOffset);
    };
    return s.width >= kMinSize && s.width <= kMaxSize && s.height >= kMinSize &&
           s.height <= kMaxSize && inRange(s.x) && inRange(s.y) &&
           s.x.has_value() == s.y.has_value();
}

}  // namespace

std::optional<WindowState> LoadWindowState(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions off, broken text gives a discarded value, which is not an object and so
    // fails the next test.
    const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    if (!json.is_object()) {
        return std::nullopt;
    }
    WindowState state;
    // A missing key counts as success and leaves `out` empty; a value such as 3.5 or "3" fails.
    // The range is tested before narrowing to int.
    auto readInt = [&json](const char* key, std::optional<int>& out) {
        const auto it = json.find(key);
        if (it == json.end()) {
            return true;
        }
        if (!it->is_number_integer()) {
            return false;
        }
        const auto value = it->get<long long>();
        if (value < -kMaxOffset || value > kMaxOffset) {
            return false;
        }
        out = static_cast<int>(value);
        return true;
    };
    // Optionals show whether the file named a size, since the defaults in WindowState would hide a
    // missing one.
    std::optional<int> width;
    std::optional<int> height;
    if (!readInt("width", width) || !readInt("height", height) || !readInt("x", state.x) ||
        !readInt("y", state.y) || !width || !height) {
        return std::nullopt;
    }
    state.width = *width;
    state.height = *height;
    if (const auto it = json.find("fullscreen"); it != json.end()) {
        if (!it->is_boolean()) {
            return std::nullopt;
        }
        state.fullscreen = it->get<bool>();
    }
    if (!Reasonable(state)) {
        return std::nullopt;
    }
    return state;
}

bool SaveWindowState(const std::string& path, const WindowState& state) {
    nlohmann::json json = {
        {"width", state.width}, {"height", state.height}, {"fullscreen", state.fullscreen}};
    if (state.x && state.y) {
        json["x"] = *state.x;
        json["y"] = *state.y;
    }
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << json.dump() << "\n";
        // Flushing brings a late write error, such as a full disk, to light before the stream is
        // tested.
        out.flush();
        if (!out) {
            std::remove(temporary.c_str());
            return false;
        }
    }
    // The inner block has closed the stream by now, so the complete file is what gets renamed.
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

}  // namespace Orlek::Engine
