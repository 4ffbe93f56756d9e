// One run of the game: the player's folders, the script, the content, the back end (a window or
// headless), the scenes and the frame loop; the exit code says how it ended.
#include "app/GameApp.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/GameServices.h"
#include "app/SceneList.h"
#include "core/OrlekLogger.h"
#include "data/DataLog.h"
#include "data/content/ContentError.h"
#include "data/store/GameData.h"
#include "engine/Runtime.h"
#include "engine/app/FrameLoop.h"
#include "engine/app/FrameStats.h"
#include "engine/app/ScriptRunner.h"
#include "engine/backend/Platform.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/backend/sdl/DisplayCheck.h"
#include "engine/backend/sdl/ExecutableFolder.h"
#include "engine/backend/sdl/PlayerDataFolder.h"
#include "engine/backend/sdl/WindowPlatform.h"
#include "engine/backend/sdl/WindowState.h"
#include "engine/input/KeyInput.h"
#include "engine/input/PointerInput.h"
#include "engine/platform/Application.h"
#include "engine/platform/DesignSize.h"
#include "engine/platform/Device.h"
#include "engine/platform/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/FrameBuilder.h"
#include "engine/scene/SceneManager.h"
#include "flow/LookRig.h"
#include "flow/StartScene.h"

#ifndef TESSALY_DEFAULT_CONTENT_DIR
#define TESSALY_DEFAULT_CONTENT_DIR "content"
#endif

namespace Orlek::Tessaly {

using namespace Orlek::Engine;

namespace {

// The content named on the command line; else what was installed beside the game; else the
// source tree's.
std::string ContentFolder(const AppOptions& options) {
    if (!options.contentDir.empty()) {
        return options.contentDir;
    }
    std::error_code ec;
#ifdef TESSALY_INSTALLED_CONTENT_DIR
    if (const std::string exe = ExecutableFolder(); !exe.empty()) {
        const std::string installed =
            (std::filesystem::path(exe) / TESSALY_INSTALLED_CONTENT_DIR).lexically_normal();
        if (std::filesystem::is_directory(installed, ec)) {
            return installed;
        }
    }
#endif
    if (std::filesystem::is_directory(TESSALY_DEFAULT_CONTENT_DIR, ec)) {
        return TESSALY_DEFAULT_CONTENT_DIR;
    }
    return "content";
}

void ApplySafeArea(const AppOptions& options) {
    Screen::Reset();
    // The design takes the window's shape, so tall and wide screens are filled to the edges.
    const Vector2 design = DesignSizeFor(static_cast<float>(options.windowWidth),
                                         static_cast<float>(options.windowHeight));
    Screen::SetSize(static_cast<int>(design.x), static_cast<int>(design.y));
    if (!options.safeArea.empty()) {
        Rect r;
        if (std::sscanf(options.safeArea.c_str(), "%f,%f,%f,%f", &r.x, &r.y, &r.width, &r.height) ==
            4) {
            Screen::SetSafeArea(r);
        }
    } else if (options.notch > 0.0f) {
        Screen::SimulateNotch(options.notch);
    }
}

// The script to play, if any; false (reported on `err`) when it has a malformed line.
bool LoadScript(const AppOptions& options, std::optional<Script>& script, std::ostream& err) {
    if (options.script.empty()) {
        return true;
    }
    script = Script::Load(options.script);
    if (!script->ok()) {
        err << "tessaly: " << script->error << "\n";
        return false;
    }
    return true;
}

// The game's content and the player's progress, which outlive every scene; null (reported on
// `err`) when bad content stops the game, which happens before the store is touched. Problems
// the store recovers from go to the log.
std::unique_ptr<GameData> LoadGameData(std::ostream& err) {
    SetDataProblemSink([](std::string_view line) { ORLEK_LOG_ERROR(line); });
    std::unique_ptr<GameData> gameData;
    try {
        gameData = CreateGameData(Application::contentDir(), Application::persistentDataPath());
        CheckLookRigs(gameData->content.characters);  // nothing is written before this
    } catch (const ContentError& e) {
        err << "tessaly: content error: " << e.what() << "\n";
        return nullptr;
    }
    if (!gameData->storeProblem.empty()) {
        err << "tessaly: progress will not be saved: " << gameData->storeProblem << "\n";
    }
    return gameData;
}

RendererChoice ChoiceOf(const std::string& name) {
    if (name == "software") {
        return RendererChoice::Software;
    }
    if (name == "opengl") {
        return RendererChoice::OpenGL;
    }
    return RendererChoice::Auto;
}

// The back end: a window, or an off-screen picture of the same size.
std::unique_ptr<Platform> MakePlatform(const AppOptions& options, std::ostream& out) {
    if (options.headless) {
        return std::make_unique<HeadlessPlatform>(options.windowWidth, options.windowHeight,
                                                  options.fixedDt, out);
    }
    WindowOptions window;
    window.width = options.windowWidth;
    window.height = options.windowHeight;
    window.fullscreen = options.fullscreen;
    window.renderer = ChoiceOf(options.renderer);
    // The window comes back as the player left it, unless the command line says otherwise.
    window.statePath = Application::persistentDataPath() + "/window.json";
    if (const auto kept = LoadWindowState(window.statePath); kept && !options.windowChosen) {
        window.width = kept->width;
        window.height = kept->height;
        window.x = kept->x;
        window.y = kept->y;
        window.fullscreen = kept->fullscreen;
    }
    window.designWidth = static_cast<float>(Screen::width());
    window.designHeight = static_cast<float>(Screen::height());
    return std::make_unique<WindowPlatform>(window, options.fixedDt);
}

// Registers the scenes and loads the one to start in; false (reported) when it does not exist.
bool LoadFirstScene(Runtime& runtime, GameData& gameData, const AppOptions& options,
                    std::ostream& err) {
    try {
        RegisterScenes(runtime.scenes(), gameData);
    } catch (const std::exception& e) {
        err << "tessaly: content error: " << e.what() << "\n";
        return false;
    }
    const std::string name =
        options.scene.empty() ? DefaultSceneName(options.legacy) : options.scene;
    if (!runtime.scenes().HasScene(name)) {
        err << "tessaly: unknown scene '" << name << "'\n";
        return false;
    }
    LoadProgressForScene(name, gameData);
    runtime.scenes().LoadScene(name);
    return true;
}

// Plays the script, if there is one, into `pointers`; its screenshots come from `platform`.
std::unique_ptr<ScriptRunner> MakeScriptRunner(std::optional<Script>& script,
                                               PointerInput& pointers, KeyInput& keys,
                                               Platform& platform, std::ostream& out) {
    if (!script) {
        return nullptr;
    }
    auto screenshot = [&platform](const std::string& path, std::string& error) {
        return platform.SaveScreenshot(path, error);
    };
    auto runner = std::make_unique<ScriptRunner>(std::move(*script), pointers.queue(),
                                                 std::move(screenshot), out);
    runner->SetKeyQueue(keys.queue());
    return runner;
}

// Runs the script's commands due this frame. A failed command ends the run with its exit code;
// the script's end ends it on `quit`, or when `endsWithScript`.
void PlayScript(ScriptRunner& runner, bool endsWithScript, Runtime& runtime, int& exitCode,
                std::ostream& err) {
    if (runner.finished()) {
        return;
    }
    runner.Tick();
    if (!runner.finished()) {
        return;
    }
    if (runner.exitCode() != 0) {
        err << "tessaly: " << runner.failure() << "\n";
        exitCode = runner.exitCode();
        runtime.RequestQuit();
    } else if (runner.quitRequested() || endsWithScript) {
        runtime.RequestQuit();
    }
}

// Runs frames until the budget is spent or something quits; false (reported) when one threw.
bool RunFrames(Runtime& runtime, Platform& platform, FrameLoopOptions loop, std::ostream& err) {
    try {
        FrameLoop frames(runtime);
        frames.SetSuspended([&platform] { return platform.suspended(); });
        frames.Run(loop);
    } catch (const std::exception& e) {
        err << "tessaly: error: " << e.what() << "\n";
        return false;
    }
    return true;
}

// Saves the picture on show at exit; false (reported) when it cannot be written.
bool SaveLastFrame(Platform& platform, const std::string& path, std::ostream& err) {
    std::string error;
    if (!platform.SaveScreenshot(path, error)) {
        err << "tessaly: " << error << "\n";
        return false;
    }
    return true;
}

}  // namespace

int RunGame(const AppOptions& options, std::ostream& out, std::ostream& err) {
    Application::SetContentDir(ContentFolder(options));
    // Earlier builds kept the data in SDL's preference folder, Orlek/Tessaly.
    Application::SetPersistentDataPath(
        PlayerDataFolder(options.dataDir, "tessaly", "Orlek/Tessaly"));
    ApplySafeArea(options);
    std::optional<Script> script;
    if (!LoadScript(options, script, err)) {
        return 2;
    }
    const std::unique_ptr<GameData> gameData = LoadGameData(err);
    if (!gameData) {
        return 2;
    }
    StartScene::SetSkipMinLoading(options.skipMinLoading);
    const std::unique_ptr<GameServices> services =
        InstallGameServices(options, *gameData->content.settings, gameData->store.get());

    if (const std::string noDisplay = options.headless ? "" : MissingDisplay();
        !noDisplay.empty()) {
        err << "tessaly: " << noDisplay << "\n";
        return 1;
    }
    const std::unique_ptr<Platform> platform = MakePlatform(options, out);
    if (!platform->ok()) {
        err << "tessaly: " << platform->error() << "\n";
        return 1;
    }
    Runtime runtime;
    if (options.seed) {
        Random::Seed(*options.seed);
    }
    ApplyDevice(runtime, options);
    if (options.localTime) {
        runtime.device().SetLocalNow(options.localTime);
    }
    runtime.SetCanvasDesignSize(
        {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
    if (!LoadFirstScene(runtime, *gameData, options, err)) {
        return 2;
    }

    // Each frame: the platform's events, then the script's commands, then pointer and key
    // dispatch.
    PointerInput pointers;
    KeyInput keys;
    const std::unique_ptr<ScriptRunner> runner =
        MakeScriptRunner(script, pointers, keys, *platform, out);
    const bool endsWithScript = platform->endsWithScript() && options.frames < 0;
    int exitCode = 0;
    runtime.SetInputHook([&] {
        if (platform->PumpEvents(pointers.queue(), keys.queue())) {
            runtime.RequestQuit();
        }
        if (runner) {
            PlayScript(*runner, endsWithScript, runtime, exitCode, err);
        }
        pointers.Process();
        keys.Process();
    });
    runtime.SetRenderHook([&] { platform->Present(BuildFrame()); });

    FrameLoopOptions loop = platform->frameTiming();
    loop.maxFrames = options.frames;
    FrameStats stats;
    if (options.frameStats) {
        loop.stats = &stats;
    }
    if (!RunFrames(runtime, *platform, loop, err)) {
        exitCode = 1;
    }
    if (options.frameStats) {
        out << stats.Summary() << "\n"
            << stats.BudgetSummary() << "\n"
            << stats.SlowestSummary() << "\n";
    }
    if (!options.screenshot.empty() && !SaveLastFrame(*platform, options.screenshot, err)) {
        exitCode = exitCode == 0 ? 1 : exitCode;
    }
    return exitCode;
}

}  // namespace Orlek::Tessaly
