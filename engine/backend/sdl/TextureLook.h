// How SDL draws a texture: its blend mode and its colour and alpha modulation.
#pragma once

#include <SDL.h>

namespace Orlek::Engine {

struct TextureLook {
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Uint8 r = 255;
    Uint8 g = 255;
    Uint8 b = 255;
    Uint8 a = 255;

    /// What `texture` is set to draw with now.
    static TextureLook Of(SDL_Texture* texture) {
        TextureLook look;
        SDL_GetTextureBlendMode(texture, &look.blend);
        SDL_GetTextureColorMod(texture, &look.r, &look.g, &look.b);
        SDL_GetTextureAlphaMod(texture, &look.a);
        return look;
    }
    /// Sets `texture` to draw with this look again.
    void ApplyTo(SDL_Texture* texture) const {
        SDL_SetTextureBlendMode(texture, blend);
        SDL_SetTextureColorMod(texture, r, g, b);
        SDL_SetTextureAlphaMod(texture, a);
    }
    bool Modulated() const { return r != 255 || g != 255 || b != 255 || a != 255; }
};

}  // namespace Orlek::Engine
