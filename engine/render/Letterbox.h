// Fitting the portrait design space into a window of any shape, with bars on the spare sides.
#pragma once

namespace Orlek::Engine {

/// Where the design space lands in an output of some pixel size (uniform scale, centred).
struct Letterbox {
    float scale = 1.0f;    ///< output pixels per design pixel
    float offsetX = 0.0f;  ///< output pixels left of the design area (left bar width)
    float offsetY = 0.0f;  ///< output pixels above the design area (top bar height)
    float width = 0.0f;    ///< design area width in output pixels
    float height = 0.0f;   ///< design area height in output pixels

    /// The largest centred fit of designW x designH into outputW x outputH.
    static Letterbox Fit(float designW, float designH, float outputW, float outputH);

    /// Output pixel -> design pixel (both y down); points in the bars map outside the design.
    void ToDesign(float outX, float outY, float& designX, float& designY) const;
    /// Design pixel -> output pixel (both y down).
    void ToOutput(float designX, float designY, float& outX, float& outY) const;
};

}  // namespace Orlek::Engine
