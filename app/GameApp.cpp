// The run: a window (SDL) or the headless surface, audio if any, the script, the frame loop.
// A frame is drawn only when its picture differs from the last one drawn.
#include "app/GameApp.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/SceneList.h"
#include "data/store/GameData.h"
#include "data/content/ContentError.h"
#include "engine/Runtime.h"
#include "engine/app/FrameLoop.h"
#include "engine/app/ScriptRunner.h"
#include "engine/audio/AudioOutput.h"
#include "engine/backend/headless/HeadlessRenderer.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlEvents.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/input/PointerInput.h"
#include "engine/platform/Application.h"
#include "engine/platform/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/FrameBuilder.h"
#include "engine/scene/SceneManager.h"
#include "flow/StartScene.h"

#ifndef TESSALY_DEFAULT_CONTENT_DIR
#define TESSALY_DEFAULT_CONTENT_DIR "content"
#endif

namespace Orlek::Tessaly {

using namespace Orlek::Engine;

namespace {

std::string ContentFolder(const AppOptions& options) {
    if (!options.contentDir.empty()) {
        return options.contentDir;
    }
    std::error_code ec;
    if (std::filesystem::is_directory(TESSALY_DEFAULT_CONTENT_DIR, ec)) {
        return TESSALY_DEFAULT_CONTENT_DIR;
    }
    return "content";
}

std::string DataFolder(const AppOptions& options) {
    if (!options.dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options.dataDir, ec);
        return options.dataDir;
    }
    char* pref = SDL_GetPrefPath("Orlek", "Tessaly");
    if (pref == nullptr) {
        return ".";
    }
    std::string dir = pref;
    SDL_free(pref);
    return dir;
}

void ApplySafeArea(const AppOptions& options) {
    Screen::Reset();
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

RendererChoice ChoiceOf(const std::string& name) {
    if (name == "software") {
        return RendererChoice::Software;
    }
    if (name == "opengl") {
        return RendererChoice::OpenGL;
    }
    return RendererChoice::Auto;
}

}  // namespace

int RunGame(const AppOptions& options, std::ostream& out, std::ostream& err) {
    Application::SetContentDir(ContentFolder(options));
    Application::SetPersistentDataPath(DataFolder(options));
    ApplySafeArea(options);

    std::optional<Script> script;
    if (!options.script.empty()) {
        script = Script::Load(options.script);
        if (!script->ok()) {
            err << "tessaly: " << script->error << "\n";
            return 2;
        }
    }

    // The game's content and the player's progress outlive every scene. Bad content stops the
    // game here, before the store is touched.
    std::unique_ptr<GameData> gameData;
    try {
        gameData = CreateGameData(Application::contentDir(), Application::persistentDataPath());
    } catch (const ContentError& e) {
        err << "tessaly: content error: " << e.what() << "\n";
        return 2;
    }
    if (!gameData->storeProblem.empty()) {
        err << "tessaly: progress will not be saved: " << gameData->storeProblem << "\n";
    }
    StartScene::SetSkipMinLoading(options.skipMinLoading);

    // The back end: a window, or an off-screen surface of the same size.
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<HeadlessRenderer> headless;
    std::unique_ptr<SdlEvents> events;
    std::unique_ptr<SdlAudio> audio;
    SdlRenderer* painter = nullptr;
    if (options.headless) {
        headless = std::make_unique<HeadlessRenderer>(options.windowWidth, options.windowHeight);
        if (!headless->ok()) {
            err << "tessaly: nothing can be drawn: " << headless->error() << "\n";
            return 1;
        }
        painter = &headless->painter();
        // Headless runs are deterministic and never open a window that could ask for a URL.
        Application::SetUrlOpener([&out](const std::string& url) {
            out << "open-url: " << url << std::endl;
            return true;
        });
    } else {
        WindowOptions wo;
        wo.width = options.windowWidth;
        wo.height = options.windowHeight;
        wo.fullscreen = options.fullscreen;
        wo.renderer = ChoiceOf(options.renderer);
        window = std::make_unique<SdlWindow>(wo);
        if (!window->ok()) {
            err << "tessaly: no window: " << window->error()
                << " (is there a display? try --headless)\n";
            return 1;
        }
        painter = &window->painter();
        events = std::make_unique<SdlEvents>(window->sdl(), static_cast<float>(Screen::height()));
        audio = std::make_unique<SdlAudio>();
        if (audio->open()) {
            AudioOutput::Set(audio.get());
        }
    }

    Runtime runtime;
    if (options.seed) {
        Random::Seed(*options.seed);
    }
    runtime.SetCanvasDesignSize(
        {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
    RegisterScenes(runtime.scenes(), *gameData);
    const std::string sceneName = options.scene.empty() ? DefaultSceneName() : options.scene;
    if (!runtime.scenes().HasScene(sceneName)) {
        err << "tessaly: unknown scene '" << sceneName << "'\n";
        AudioOutput::Set(nullptr);
        return 2;
    }
    runtime.scenes().LoadScene(sceneName);

    PointerInput pointers;
    std::unique_ptr<ScriptRunner> runner;
    if (script) {
        runner = std::make_unique<ScriptRunner>(
            std::move(*script), pointers.queue(),
            [painter](const std::string& path, std::string& error) {
                return painter->SaveScreenshot(path, error);
            },
            out);
    }

    bool redraw = true;
    int exitCode = 0;
    runtime.SetInputHook([&] {
        if (events) {
            const WindowEvents happened = events->Pump(pointers.queue(), painter->letterbox(), 0);
            if (happened.quit) {
                runtime.RequestQuit();
            }
            if (happened.resized) {
                window->RefreshSize();
            }
            redraw = redraw || happened.resized || happened.exposed;
        }
        if (runner && !runner->finished()) {
            runner->Tick();
            if (runner->finished()) {
                if (runner->exitCode() != 0) {
                    err << "tessaly: " << runner->failure() << "\n";
                    exitCode = runner->exitCode();
                    runtime.RequestQuit();
                } else if (runner->quitRequested() || (options.headless && options.frames < 0)) {
                    runtime.RequestQuit();
                }
            }
        }
        pointers.Process();
    });
    DrawList last;
    int unchanged = 0;
    runtime.SetRenderHook([&] {
        DrawList frame = BuildFrame();
        if (redraw || frame != last) {
            if (redraw) {
                painter->Invalidate();
            }
            painter->Render(frame);
            last = std::move(frame);
            redraw = false;
            unchanged = 0;
        } else if (++unchanged == 2) {
            // Once the picture holds still, one more draw uses pictures rasterised at their
            // exact size (sharper than the steps used while sizes animate).
            painter->Invalidate();
            painter->Render(last);
        }
    });

    FrameLoopOptions loop;
    loop.maxFrames = options.frames;
    if (options.headless) {
        loop.fixedFrameTime = options.fixedDt > 0.0f ? options.fixedDt : 1.0f / 60.0f;
        loop.targetFrameRate = 0.0f;
    } else {
        loop.fixedFrameTime = options.fixedDt;
        loop.targetFrameRate = 60.0f;
    }
    try {
        FrameLoop(runtime).Run(loop);
    } catch (const std::exception& e) {
        err << "tessaly: error: " << e.what() << "\n";
        exitCode = 1;
    }
    if (!options.screenshot.empty()) {
        std::string error;
        if (!painter->SaveScreenshot(options.screenshot, error)) {
            err << "tessaly: " << error << "\n";
            exitCode = exitCode == 0 ? 1 : exitCode;
        }
    }
    AudioOutput::Set(nullptr);
    Application::SetUrlOpener({});
    return exitCode;
}

}  // namespace Orlek::Tessaly
