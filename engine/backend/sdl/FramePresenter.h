// Showing frames: a frame is drawn only when its picture differs from the last one drawn.
#pragma once

#include "engine/render/DrawList.h"

namespace Orlek::Engine {

class SdlRenderer;

/// Puts frames on an SdlRenderer, skipping those that would draw the same picture again.
class FramePresenter {
public:
    /// Draws through `painter`, which must outlive the presenter.
    explicit FramePresenter(SdlRenderer& painter) : painter_(painter) {}

    /// Draws `frame` when its picture changed or a full repaint is due.
    void Present(DrawList frame);
    /// The next frame is drawn in full whatever it shows (the window was resized or uncovered).
    void RepaintAll() { repaint_ = true; }
    /// Frames drawn so far (for tests: frames that show nothing new are not drawn).
    int framesDrawn() const { return drawn_; }

    /// Unchanged frames after which the picture counts as still and is drawn sharp. Longer than
    /// an idle animation holds each of its steps (a dozen a second), so a breathing character
    /// is not rasterised anew at every step.
    static constexpr int kSettleFrames = 8;

private:
    SdlRenderer& painter_;
    DrawList last_;
    int unchanged_ = 0;
    int drawn_ = 0;
    bool repaint_ = true;
};

}  // namespace Orlek::Engine
