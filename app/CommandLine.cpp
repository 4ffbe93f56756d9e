// Command-line parsing with CLI11.
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <regex>

#include "engine/platform/Application.h"

namespace Orlek::Tessaly {

namespace {

// Builds the run's options in two passes. CLI11 first fills the fields and applies its own checks
// while parsing; the code after the parse then converts or checks what is still plain text: window
// size, local time, safe area and screenshot name. Whenever the run ends here, the result is empty
// and exitCode is set, with help and version text going to out and complaints to err. On success
// exitCode is left untouched, so a caller reads it only when no options come back. Both helpers
// match a pattern before converting, so std::stoi only sees short runs of digits.
bool ParseWindowSize(const std::string& text, int& w, int& h) {
    std::smatch m;
    static const std::regex kSize("^([0-9]{2,5})[xX]([0-9]{2,5})$");
    if (!std::regex_match(text, m, kSize)) {
        return false;
    }
    w = std::stoi(m[1].str());
    h = std::stoi(m[2].str());
    // The pattern alone admits 10 to 99999, so the range is checked here: 540x960 passes, 15x960
    // fails the lower bound and 99999x960 the upper. w and h are already overwritten when this
    // returns false, so the caller must drop them.
    return w >= 16 && h >= 16 && w <= 16384 && h <= 16384;
}

// YYYY-MM-DDTHH:MM[:SS], a real calendar date and time of day.
std::optional<std::chrono::local_seconds> ParseLocalTime(const std::string& text) {
    std::smatch m;
    static const std::regex kTime(
        "^([0-9]{4})-([0-9]{2})-([0-9]{2})T([0-9]{2}):([0-9]{2})(?::([0-9]{2}))?$");
    if (!std::regex_match(text, m, kTime)) {
        return std::nullopt;
    }
    using namespace std::chrono;
    // year_month_day accepts impossible dates without complaint; ok() below turns them away, such
    // as 2027-02-29, as 2027 is not a leap year.
    const year_month_day date{year{std::stoi(m[1].str())},
                              month{static_cast<unsigned>(std::stoi(m[2].str()))},
                              day{static_cast<unsigned>(std::stoi(m[3].str()))}};
    const int h = std::stoi(m[4].str());
    const int min = std::stoi(m[5].str());
    // Without seconds the group is unmatched and its text empty, on which std::stoi would throw.
    const int s = m[6].matched ? std::stoi(m[6].str()) : 0;
    if (!date.ok() || h > 23 || min > 59 || s > 59) {
        return std::nullopt;
    }
    // The sum is midnight of the date plus the time of day, with no time zone applied: 07:30 adds
    // 27000 seconds.
    return local_days{date} + hours{h} + minutes{min} + seconds{s};
}

}  // namespace

std::optional<AppOptions> ParseCommandLine(int argc, char** argv, std::ostream& out,
                                           std::ostream& err, int& exitCode) {
    AppOptions options;
    CLI::App app{"Tessaly: a river-crossing logic-puzzle game.", "tessaly"};
    app.set_help_flag("-h,--help", "Show this help and exit");
    bool version = false;
    // Window size and local time are parsed into strings and converted after the parse. An empty
    // string counts as not given, which leaves the defaults in options.
    std::string window;
    std::string localTime;
    app.add_flag("--version", version, "Print the version and exit");
    app.add_flag("--headless", options.headless,
                 "Run without a window: manual clock, as fast as it can");
    // An explicit 0 is refused, so a fixedDt of 0 can only mean that the option was left out.
    app.add_option("--fixed-dt", options.fixedDt,
                   "Advance game time by SECONDS each frame (also with a window)")
        ->check(CLI::PositiveNumber)
        ->option_text("SECONDS");
    // Negative counts are refused, so the default of -1, which runs on, comes only from leaving
    // the option out.
    app.add_option("--frames", options.frames, "Quit after N frames")
        ->check(CLI::NonNegativeNumber)
        ->option_text("N");
    app.add_option("--screenshot", options.screenshot, "Save the last frame to FILE.png at exit")
        ->option_text("FILE.png");
    app.add_option("--script", options.script, "Play scripted input from FILE")
        ->check(CLI::ExistingFile)
        ->option_text("FILE");
    // Unlike --content, this folder need not exist yet, so no check is attached.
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
    app.add_option("--scene", options.scene, "Start in scene NAME (e.g. showcase, Level_03)")
        ->option_text("NAME");
    app.add_option("--safe-area", options.safeArea,
                   "Simulate a safe area X,Y,W,H in screen points (origin bottom left)")
        ->option_text("X,Y,W,H");
    app.add_option("--notch", options.notch, "Simulate a notch: POINTS cut from the top")
        ->check(CLI::NonNegativeNumber)
        ->option_text("POINTS");
    app.add_flag("--legacy", options.legacy,
                 "Play the per-level-scene variant (its start scene, then the level scenes)");
    app.add_flag("--skip-min-loading", options.skipMinLoading,
                 "Leave the start scene as soon as the game is loaded (benchmarks, tests)");
    app.add_flag("--frame-stats", options.frameStats,
                 "Print the frames' CPU times at exit (median, p99, worst, frames over 16.7 ms)");
    // The field is optional, so a seed of 0 differs from no seed at all.
    app.add_option("--seed", options.seed,
                   "Seed the random numbers (bank spots) so that a run repeats exactly")
        ->option_text("N");
    app.add_option("--ads", options.ads,
                   "House adverts: fill (every load fills), nofill (none fills), fail-show "
                   "(loads fill, shows fail); default: a realistic mix")
        ->check(CLI::IsMember({"fill", "nofill", "fail-show", "realistic"}))
        ->option_text("fill|nofill|fail-show");
    app.add_flag("--offline", options.offline,
                 "Run as if no network could be reached (no rewarded adverts)");
    app.add_option("--local-time", localTime,
                   "Start the device clock at this local date and time (then it runs with the "
                   "game), e.g. 2027-03-01T07:30")
        ->option_text("YYYY-MM-DDTHH:MM[:SS]");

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
    // This comes after the parse but before the checks below: an unknown option beside --version
    // still gives 2, while a malformed --window beside it is not looked at.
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
    // Fullscreen counts as a choice too: when this is set, MakePlatform ignores the saved window
    // state.
    options.windowChosen = !window.empty() || options.fullscreen;
    if (!localTime.empty()) {
        options.localTime = ParseLocalTime(localTime);
        if (!options.localTime) {
            err << "tessaly: --local-time wants a date and time YYYY-MM-DDTHH:MM[:SS], not '"
                << localTime << "'\n\n"
                << app.help();
            exitCode = 2;
            return std::nullopt;
        }
    }
    if (!options.safeArea.empty()) {
        float v[4];
        char tail = 0;
        // The extra %c detects trailing text: "0,0,100,200" converts four items and passes,
        // "0,0,100,200x" converts five and "0,0,100" three, so both are refused. Only the check
        // happens here; the option stays text and ApplySafeArea scans it again.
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
