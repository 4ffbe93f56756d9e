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
    } else if (++unchanged_ == 2) {
        // Once the picture holds still, one more draw uses pictures rasterised at their exact
        // size (sharper than the steps used while sizes animate).
        painter_.Invalidate();
        painter_.Render(last_);
        ++drawn_;
    }
}

}  // namespace Orlek::Engine
