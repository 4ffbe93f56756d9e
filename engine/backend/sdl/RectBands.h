// The parts of a rectangle around another inside it.
#pragma once

#include <SDL.h>

#include <vector>

namespace Orlek::Engine {

/// The bands of `outer` that `inner` (inside it) leaves: above and below it the full width,
/// then left and right of it; empty bands left out.
inline std::vector<SDL_Rect> BandsAround(const SDL_Rect& outer, const SDL_Rect& inner) {
    const int outerRight = outer.x + outer.w;
    const int outerBottom = outer.y + outer.h;
    const int innerRight = inner.x + inner.w;
    const int innerBottom = inner.y + inner.h;
    std::vector<SDL_Rect> bands;
    for (const SDL_Rect& band : {SDL_Rect{outer.x, outer.y, outer.w, inner.y - outer.y},
                                 SDL_Rect{outer.x, innerBottom, outer.w, outerBottom - innerBottom},
                                 SDL_Rect{outer.x, inner.y, inner.x - outer.x, inner.h},
                                 SDL_Rect{innerRight, inner.y, outerRight - innerRight, inner.h}}) {
        if (band.w > 0 && band.h > 0) {
            bands.push_back(band);
        }
    }
    return bands;
}

}  // namespace Orlek::Engine
