// An SVG picture's own size, and its text made to fill a box of another shape: a panel drawn
// wider or taller than its art is rasterised at the drawn size, not fitted and then stretched.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Orlek::Engine::SvgBox {

struct Size {
    float w = 0.0f;
    float h = 0.0f;
};

/// The root element's width and height (plain numbers or px), or nullopt when it has none we
/// read (no root, percentages, other units, a tag we cannot parse).
std::optional<Size> OwnSize(std::string_view svg);

/// True when a picture of `own` size fitted into `w` x `h` (as the rasteriser fits it) would
/// fall short of the box by more than 2 % on a side: drawn there, it would be stretched.
bool FitsShort(Size own, int w, int h);

/// `svg` with its root element sized `w` x `h` and the picture stretched to fill it, the same
/// mapping a stretched draw gives; nullopt when the root cannot be read.
std::optional<std::string> Stretched(std::string_view svg, int w, int h);

}  // namespace Orlek::Engine::SvgBox
