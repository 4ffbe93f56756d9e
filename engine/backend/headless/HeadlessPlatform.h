// The headless back end: an off-screen picture, a fixed frame step, no input but the script's,
// no sound, and URLs echoed instead of opened.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "engine/backend/Platform.h"

namespace Orlek::Engine {

/// A run without a window: frames as fast as they go, each a fixed step of game time, drawn
/// into memory with the pixels a software-rendered window of the same size would show.
class HeadlessPlatform final : public Platform {
public:
    /// A picture of `pixelW` x `pixelH`; every frame lasts `fixedFrameTime` seconds (1/60 when
    /// 0). While it lives, opening a URL prints "open-url: URL" on `out` instead.
    HeadlessPlatform(int pixelW, int pixelH, float fixedFrameTime, std::ostream& out);
    ~HeadlessPlatform() override;
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    bool ok() const override;
    const std::string& error() const override { return error_; }
    bool PumpEvents(PointerQueue& pointers, KeyQueue& keys) override;
    void Present(DrawList frame) override;
    bool SaveScreenshot(const std::string& path, std::string& error) override;
    FrameLoopOptions frameTiming() const override;
    bool endsWithScript() const override { return true; }

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
    float frameTime_;
    std::string error_;
};

}  // namespace Orlek::Engine
