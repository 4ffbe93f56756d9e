// Command-line parsing with CLI11.
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <regex>

#include "engine/platform/Application.h"

namespace Orlek::Tessaly {

namespace {

bool ParseWindowSize(const std::string& text, int& w, int& h) {
    std::smatch m;
    static const std::regex kSize("^([0-9]{2,5})[xX]([0-9]{2,5})$");
    if (!std::regex_match(text, m, kSize)) {
        return false;
    }
    w = std::stoi(m[1].str());
    h = std::stoi(m[2].str());
    return w >= 16 && h >= 16 && w <= 16384 && h <= 16384;
}

}  // namespace

std::optional<AppOptions> ParseCommandLine(int argc, char** argv, std::ostream& out,
                                           std::ostream& err, int& exitCode) {
    AppOptions options;
    CLI::App app{"Tessaly: a river-crossing logic-puzzle game.", "tessaly"};
    app.set_help_flag("-h,--help", "Show this help and exit");
    bool version = false;
    std::string window;
    app.add_flag("--version", version, "Print the version and exit");
    app.add_flag("--headless", options.headless,
                 "Run without a window: manual clock, as fast as it can");
    app.add_option("--fixed-dt", options.fixedDt,
                   "Advance game time by SECONDS each frame (also with a window)")
        ->check(CLI::PositiveNumber)
        ->option_text("SECONDS");
    app.add_option("--frames", options.frames, "Quit after N frames")
        ->check(CLI::NonNegativeNumber)
        ->option_text("N");
    app.add_option("--screenshot", options.screenshot, "Save the last frame to FILE.png at exit")
        ->option_text("FILE.png");
    app.add_option("--script", options.script, "Play scripted input from FILE")
        ->check(CLI::ExistingFile)
        ->option_text("FILE");
    app.add_option("--data-dir", options.dataDir, "Keep the player's data in DIR")
        ->option_text("DIR");
    app.add_option("--content", options.contentDir, "Read the game content from DIR")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    app.add_option("--window", window, "Window (or headless picture) size, e.g. 540x960")
        ->option_text("WxH");
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    app.add_option("--renderer", options.renderer,
                   "Renderer: auto (GPU if there is one), software or opengl")
        ->check(CLI::IsMember({"auto", "software", "opengl"}))
        ->option_text("auto|software|opengl");
    app.add_option("--scene", options.scene, "Start in scene NAME (e.g. showcase)")
        ->option_text("NAME");
    app.add_option("--safe-area", options.safeArea,
                   "Simulate a safe area X,Y,W,H in screen points (origin bottom left)")
        ->option_text("X,Y,W,H");
    app.add_option("--notch", options.notch, "Simulate a notch: POINTS cut from the top")
        ->check(CLI::NonNegativeNumber)
        ->option_text("POINTS");
    app.add_flag("--skip-min-loading", options.skipMinLoading,
                 "Leave the start scene as soon as the game is loaded (benchmarks, tests)");
    app.add_flag("--frame-stats", options.frameStats,
                 "Print the frames' CPU times at exit (median, p99, worst, frames over 16.7 ms)");
    app.add_option("--seed", options.seed,
                   "Seed the random numbers (bank spots) so that a run repeats exactly")
        ->option_text("N");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        exitCode = 0;
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        err << "tessaly: " << e.what() << "\n\n" << app.help();
        exitCode = 2;
        return std::nullopt;
    }
    if (version) {
        out << "Tessaly " << Engine::Application::version() << " ("
            << Engine::Application::identifier() << ")\n";
        exitCode = 0;
        return std::nullopt;
    }
    if (!window.empty() && !ParseWindowSize(window, options.windowWidth, options.windowHeight)) {
        err << "tessaly: --window wants WIDTHxHEIGHT in pixels (e.g. 540x960), not '" << window
            << "'\n\n"
            << app.help();
        exitCode = 2;
        return std::nullopt;
    }
    if (!options.safeArea.empty()) {
        float v[4];
        char tail = 0;
        if (std::sscanf(options.safeArea.c_str(), "%f,%f,%f,%f%c", &v[0], &v[1], &v[2], &v[3],
                        &tail) != 4 ||
            v[2] <= 0.0f || v[3] <= 0.0f) {
            err << "tessaly: --safe-area wants X,Y,W,H with a positive width and height, not '"
                << options.safeArea << "'\n\n"
                << app.help();
            exitCode = 2;
            return std::nullopt;
        }
    }
    if (!options.screenshot.empty() &&
        (options.screenshot.size() < 5 ||
         options.screenshot.compare(options.screenshot.size() - 4, 4, ".png") != 0)) {
        err << "tessaly: --screenshot wants a file name ending in .png\n";
        exitCode = 2;
        return std::nullopt;
    }
    return options;
}

}  // namespace Orlek::Tessaly
