// The game's command line: what to run, how to draw it, and what to do with its output.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace Orlek::Tessaly {

/// Options of one run of the game.
struct AppOptions {
    bool headless = false;
    float fixedDt = 0.0f;    ///< seconds per frame; 0 measures real time (headless: 1/60)
    long long frames = -1;   ///< quit after this many frames; -1 runs on
    std::string screenshot;  ///< PNG saved from the last frame at exit
    std::string script;      ///< scripted input file
    std::string dataDir;     ///< player's data; empty: the platform's preference folder
    std::string contentDir;  ///< game content; empty: the built-in default
    int windowWidth = 540;   ///< window (or headless picture) size in pixels
    int windowHeight = 960;
    bool fullscreen = false;
    bool windowChosen = false;  ///< --window or --fullscreen given: the remembered window yields
    std::string renderer = "auto";      ///< auto | software | opengl
    std::string scene;                  ///< scene to start; empty: the default scene
    bool legacy = false;                ///< start in the legacy start scene
    std::string safeArea;               ///< "X,Y,W,H" in screen points (y from the bottom)
    float notch = 0.0f;                 ///< points cut from the top of the safe area
    bool skipMinLoading = false;        ///< start the game as soon as it is loaded
    bool frameStats = false;            ///< print the frames' CPU times at exit
    std::optional<std::uint32_t> seed;  ///< fixed random seed, so that a run can be repeated
    std::string ads = "realistic";      ///< house adverts: realistic | fill | nofill | fail-show
    bool offline = false;               ///< no network reachability
    /// The device's local date and time at start (then it advances with game time).
    std::optional<std::chrono::local_seconds> localTime;
};

/// Parses argv. Returns the options, or the exit code when the run ends here (help, version:
/// 0; errors and unknown options print the usage to `err` and give 2).
std::optional<AppOptions> ParseCommandLine(int argc, char** argv, std::ostream& out,
                                           std::ostream& err, int& exitCode);

}  // namespace Orlek::Tessaly
