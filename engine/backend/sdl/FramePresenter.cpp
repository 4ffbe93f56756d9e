// Frame presentation: redraw only on change, plus one sharp draw once the picture holds still.
#include "engine/backend/sdl/FramePresenter.h"

#include <utility>

#include "engine/backend/sdl/SdlRenderer.h"

namespace Orlek::Engine {

void FramePresenter::Present(DrawList frame) {
    // A picture drawn from a stand-in raster is drawn again until its own raster is in.
    if (repaint_ || frame != last_ || painter_.upgradesPending()) {
        if (repaint_) {
            painter_.Invalidate();
        }
        painter_.Render(frame);
        last_ = std::move(frame);
        repaint_ = false;
        unchanged_ = 0;
        ++drawn_;
    } else if (++unchanged_ == kSettleFrames) {
        // Once the picture holds still, the pictures drawn at a step of a moving size are drawn
        // again rasterised at their exact size (sharper); the rest of the picture stays.
        painter_.Sharpen();
        ++drawn_;
    }
}

}  // namespace Orlek::Engine
