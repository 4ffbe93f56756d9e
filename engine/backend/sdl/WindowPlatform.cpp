// The window back end's parts, in the order they start: window, events, sound.
#include "engine/backend/sdl/WindowPlatform.h"

#include <utility>

#include "engine/audio/AudioOutput.h"
#include "engine/backend/sdl/FramePresenter.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlEvents.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/platform/Screen.h"

namespace Orlek::Engine {

struct WindowPlatform::Parts {
    explicit Parts(const WindowOptions& options) : window(options) {}

    SdlWindow window;
    std::unique_ptr<SdlEvents> events;
    std::unique_ptr<FramePresenter> presenter;
    std::unique_ptr<SdlAudio> audio;
};

WindowPlatform::WindowPlatform(const WindowOptions& options, float fixedFrameTime)
    : parts_(std::make_unique<Parts>(options)), fixedFrameTime_(fixedFrameTime) {
    SdlWindow& window = parts_->window;
    if (!window.ok()) {
        error_ = "no window: " + window.error() + " (is there a display? try --headless)";
        return;
    }
    parts_->events =
        std::make_unique<SdlEvents>(window.sdl(), static_cast<float>(Screen::height()));
    window.painter().SetBackgroundRasterising(true);
    parts_->presenter = std::make_unique<FramePresenter>(window.painter());
    parts_->audio = std::make_unique<SdlAudio>();
    if (parts_->audio->open()) {
        AudioOutput::Set(parts_->audio.get());
    }
}

// Sound goes silent before the device closes; the window closes last.
WindowPlatform::~WindowPlatform() {
    if (hasSound()) {
        AudioOutput::Set(nullptr);
    }
}

bool WindowPlatform::ok() const {
    return parts_->presenter != nullptr;
}

bool WindowPlatform::PumpEvents(PointerQueue& pointers) {
    if (!ok()) {
        return false;
    }
    SdlWindow& window = parts_->window;
    const WindowEvents happened = parts_->events->Pump(pointers, window.painter().letterbox(), 0);
    if (happened.resized) {
        window.RefreshSize();
    }
    if (happened.resized || happened.exposed) {
        parts_->presenter->RepaintAll();
    }
    return happened.quit;
}

void WindowPlatform::Present(DrawList frame) {
    if (ok()) {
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

bool WindowPlatform::hasSound() const {
    return parts_->audio != nullptr && parts_->audio->open();
}

}  // namespace Orlek::Engine
