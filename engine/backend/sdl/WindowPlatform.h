// The window back end: an SDL window and its renderer, SDL's events and SDL_mixer's sound.
#pragma once

#include <memory>
#include <string>

#include "engine/backend/Platform.h"
#include "engine/backend/sdl/WindowOptions.h"
#include "engine/backend/sdl/WindowState.h"

namespace Orlek::Engine {

/// A run in a real window: frames measured on the real clock (or a fixed step), at most 60 a
/// second; sound through the sound card, SDL's dummy driver, or silence.
class WindowPlatform final : public Platform {
public:
    /// Opens the window and, when it opened, the sound; every frame lasts `fixedFrameTime`
    /// seconds of game time, or the real time it took when that is 0.
    explicit WindowPlatform(const WindowOptions& options, float fixedFrameTime = 0.0f);
    ~WindowPlatform() override;
    WindowPlatform(const WindowPlatform&) = delete;
    WindowPlatform& operator=(const WindowPlatform&) = delete;

    bool ok() const override;
    const std::string& error() const override { return error_; }
    bool PumpEvents(PointerQueue& pointers, KeyQueue& keys) override;
    bool suspended() const override { return suspended_; }
    void Present(DrawList frame) override;
    bool SaveScreenshot(const std::string& path, std::string& error) override;
    FrameLoopOptions frameTiming() const override;
    bool endsWithScript() const override { return false; }

    /// The SDL renderer drawing the window ("software", "opengl", ...; empty when none).
    const std::string& rendererName() const;
    /// True when the sound device (real or dummy) is open and installed as the sound output.
    bool hasSound() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
    void Suspend(bool suspend);
    /// Notes the window's size, place and fullscreen choice, kept at once when they changed.
    void KeepWindowState();

    float fixedFrameTime_;
    bool suspended_ = false;
    std::string statePath_;
    WindowState state_;
    std::string error_;
};

}  // namespace Orlek::Engine
