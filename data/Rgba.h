// A plain colour value for the game's constant tables (no engine type in data/).
#pragma once

namespace Orlek::Tessaly {

/// Colour with channels from 0 to 1.
struct Rgba {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
};

}  // namespace Orlek::Tessaly
