// The window back end's parts, in the order they start: window, events, sound.
#include "engine/backend/sdl/WindowPlatform.h"

#include <cstdio>
#include <utility>

#include "engine/audio/AudioOutput.h"
#include "engine/backend/sdl/FramePresenter.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlEvents.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/platform/Screen.h"

namespace Orlek::Engine {

// Runs the game in a real window by passing each call on to the window, event, presenter and sound
// objects held here. The constructor builds them in order and stops early if the window fails,
// leaving the other three null, so later calls check ok() or hasSound() first. Each turn,
// PumpEvents handles focus, size and place changes, and Present then hands on the frame unless the
// game is suspended. Members are destroyed in reverse order, so the window outlives everything
// that draws to it or listens to it.
struct WindowPlatform::Parts {
    explicit Parts(const WindowOptions& options) : window(options) {}

    SdlWindow window;
    std::unique_ptr<SdlEvents> events;
    std::unique_ptr<FramePresenter> presenter;
    std::unique_ptr<SdlAudio> audio;
};

WindowPlatform::WindowPlatform(const WindowOptions& options, float fixedFrameTime)
    : parts_(std::make_unique<Parts>(options)),
      fixedFrameTime_(fixedFrameTime),
      statePath_(options.statePath) {
    SdlWindow& window = parts_->window;
    if (!window.ok()) {
        error_ = "no window: " + window.error() + " (is there a display? try --headless)";
        return;
    }
    parts_->events =
        std::make_unique<SdlEvents>(window.sdl(), static_cast<float>(Screen::height()));
    window.painter().SetBackgroundRasterising(true);
    // The presenter doubles as the success mark: ok() tests this pointer, so whatever PumpEvents
    // needs has to exist before it is set.
    parts_->presenter = std::make_unique<FramePresenter>(window.painter());
    // Seeds the state from the options, so that a start in fullscreen still has a windowed size to
    // keep.
    state_.width = options.width;
    state_.height = options.height;
    state_.x = options.x;
    state_.y = options.y;
    state_.fullscreen = options.fullscreen;
    KeepWindowState();
    parts_->audio = std::make_unique<SdlAudio>();
    if (parts_->audio->open()) {
        AudioOutput::Set(parts_->audio.get());
    }
}

// Sound goes silent before the device closes; the window closes last.
WindowPlatform::~WindowPlatform() {
    // Parts are freed after this body runs, so the global output must stop pointing at the audio
    // object first.
    if (hasSound()) {
        AudioOutput::Set(nullptr);
    }
}

bool WindowPlatform::ok() const {
    return parts_->presenter != nullptr;
}

bool WindowPlatform::PumpEvents(PointerQueue& pointers, KeyQueue& keys) {
    if (!ok()) {
        return false;
    }
    SdlWindow& window = parts_->window;
    // A suspended game waits for events instead of spinning.
    const WindowEvents happened =
        parts_->events->Pump(pointers, keys, window.painter().letterbox(), suspended_ ? 100 : 0);
    if (happened.toggleFullscreen) {
        window.ToggleFullscreen();
        std::printf("window: %s\n", window.fullscreen() ? "fullscreen" : "windowed");
        std::fflush(stdout);
    }
    // When one pump reports both focus changes, the loss wins and the game stays suspended.
    if (happened.focusLost) {
        Suspend(true);
    } else if (happened.focusGained) {
        Suspend(false);
    }
    // The new size is taken in before the state is kept and the repaint asked for.
    if (happened.resized) {
        window.RefreshSize();
    }
    if (happened.resized || happened.moved || happened.toggleFullscreen) {
        KeepWindowState();
    }
    if (happened.resized || happened.exposed) {
        parts_->presenter->RepaintAll();
    }
    return happened.quit;
}

void WindowPlatform::KeepWindowState() {
    SDL_Window* sdl = parts_->window.sdl();
    if (statePath_.empty() || sdl == nullptr) {
        return;
    }
    // Starts from the last kept state, so a fullscreen, minimised or maximised window leaves the
    // old size and place untouched. For example, a 540 x 960 window going fullscreen keeps 540 x
    // 960 and changes only the flag.
    WindowState now = state_;
    now.fullscreen = parts_->window.fullscreen();
    // The size and place to come back to are the windowed ones.
    const Uint32 flags = SDL_GetWindowFlags(sdl);
    if (!now.fullscreen && (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) == 0) {
        int x = 0;
        int y = 0;
        SDL_GetWindowSize(sdl, &now.width, &now.height);
        SDL_GetWindowPosition(sdl, &x, &y);
        now.x = x;
        now.y = y;
    }
    // Unchanged state is not written again, except while no position is known yet.
    if (now == state_ && now.x) {
        return;
    }
    state_ = now;
    if (!SaveWindowState(statePath_, state_)) {
        std::fprintf(stderr, "window state '%s': cannot be written\n", statePath_.c_str());
    }
}

void WindowPlatform::Suspend(bool suspend) {
    // Repeated focus events end here, so sound, log line and repaint happen once per real change.
    if (suspend == suspended_) {
        return;
    }
    suspended_ = suspend;
    if (parts_->audio) {
        parts_->audio->SetPaused(suspend);
    }
    // Said on stdout, from the sound layer's own state, so that a player (and the window
    // tests) can see what the game did.
    const char* sound = !hasSound()               ? "no sound"
                        : parts_->audio->paused() ? "sound paused"
                                                  : "sound on";
    std::printf("window: %s, %s\n", suspend ? "focus lost" : "focus back", sound);
    std::fflush(stdout);
    // Present dropped the frames that came while suspended, so the whole window is drawn afresh.
    if (!suspend) {
        parts_->presenter->RepaintAll();
    }
}

void WindowPlatform::Present(DrawList frame) {
    if (ok() && !suspended_) {
        parts_->presenter->Present(std::move(frame));
    }
}

bool WindowPlatform::SaveScreenshot(const std::string& path, std::string& error) {
    if (!ok()) {
        error = "screenshot '" + path + "': " + error_;
        return false;
    }
    return parts_->window.painter().SaveScreenshot(path, error);
}

FrameLoopOptions WindowPlatform::frameTiming() const {
    FrameLoopOptions timing;
    timing.fixedFrameTime = fixedFrameTime_;
    timing.targetFrameRate = 60.0f;
    return timing;
}

const std::string& WindowPlatform::rendererName() const {
    return parts_->window.rendererName();
}

// The audio object is null when the window failed to open, hence the pointer test first.
bool WindowPlatform::hasSound() const {
    return parts_->audio != nullptr && parts_->audio->open();
}

}  // namespace Orlek::Engine
