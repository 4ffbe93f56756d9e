// The headless back end: SDL's software renderer on a surface, a manual clock, no devices.
#include "engine/backend/headless/HeadlessPlatform.h"

#include <utility>

#include "engine/backend/headless/HeadlessRenderer.h"
#include "engine/backend/sdl/FramePresenter.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"

namespace Orlek::Engine {

struct HeadlessPlatform::Parts {
    // The design space is the screen's, as the game set it for this output.
    Parts(int pixelW, int pixelH)
        : picture(pixelW, pixelH, static_cast<float>(Screen::width()),
                  static_cast<float>(Screen::height())) {}

    HeadlessRenderer picture;
    std::unique_ptr<FramePresenter> presenter;
};

HeadlessPlatform::HeadlessPlatform(int pixelW, int pixelH, float fixedFrameTime, std::ostream& out)
    : parts_(std::make_unique<Parts>(pixelW, pixelH)),
      frameTime_(fixedFrameTime > 0.0f ? fixedFrameTime : 1.0f / 60.0f) {
    if (!parts_->picture.ok()) {
        error_ = "nothing can be drawn: " + parts_->picture.error();
        return;
    }
    // Rasters come from the worker; screenshots wait for it, so they stay reproducible.
    parts_->picture.painter().SetBackgroundRasterising(true);
    parts_->presenter = std::make_unique<FramePresenter>(parts_->picture.painter());
    // Headless runs are deterministic and never open a window that could ask for a URL.
    Application::SetUrlOpener([&out](const std::string& url) {
        out << "open-url: " << url << std::endl;
        return true;
    });
}

HeadlessPlatform::~HeadlessPlatform() {
    if (ok()) {
        Application::SetUrlOpener({});
    }
}

bool HeadlessPlatform::ok() const {
    return parts_->presenter != nullptr;
}

bool HeadlessPlatform::PumpEvents(PointerQueue&, KeyQueue&) {
    return false;
}

void HeadlessPlatform::Present(DrawList frame) {
    if (ok()) {
        parts_->presenter->Present(std::move(frame));
    }
}

bool HeadlessPlatform::SaveScreenshot(const std::string& path, std::string& error) {
    return parts_->picture.SaveScreenshot(path, error);
}

FrameLoopOptions HeadlessPlatform::frameTiming() const {
    FrameLoopOptions timing;
    timing.fixedFrameTime = frameTime_;
    timing.targetFrameRate = 0.0f;
    return timing;
}

}  // namespace Orlek::Engine
