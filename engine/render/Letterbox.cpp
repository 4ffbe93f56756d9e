// Letterbox fit of the design space.
#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace Orlek::Engine {

Letterbox Letterbox::Fit(float designW, float designH, float outputW, float outputH) {
    Letterbox box;
    if (designW <= 0.0f || designH <= 0.0f || outputW <= 0.0f || outputH <= 0.0f) {
        box.scale = 0.0f;
        return box;
    }
    box.scale = std::min(outputW / designW, outputH / designH);
    box.width = designW * box.scale;
    box.height = designH * box.scale;
    // Whole pixels keep the bars crisp and the picture unshifted between frames.
    // A design of exactly the output's shape can come out a hair wider than the output in
    // float, which must not shift the picture a pixel off its left or top edge.
    box.offsetX = std::max(0.0f, std::floor((outputW - box.width) * 0.5f));
    box.offsetY = std::max(0.0f, std::floor((outputH - box.height) * 0.5f));
    return box;
}

void Letterbox::ToDesign(float outX, float outY, float& designX, float& designY) const {
    if (scale <= 0.0f) {
        designX = designY = -1.0f;
        return;
    }
    designX = (outX - offsetX) / scale;
    designY = (outY - offsetY) / scale;
}

void Letterbox::ToOutput(float designX, float designY, float& outX, float& outY) const {
    outX = offsetX + designX * scale;
    outY = offsetY + designY * scale;
}

}  // namespace Orlek::Engine
