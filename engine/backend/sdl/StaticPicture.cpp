// Choosing and keeping the composed still picture.
#include "engine/backend/sdl/StaticPicture.h"

#include <algorithm>

namespace Orlek::Engine {

std::vector<bool> ComposableCommands(const DrawList& frame, const DrawList& previous,
                                     const std::vector<SDL_Rect>& reach) {
    std::vector<bool> held;
    if (frame.still.empty()) {
        return held;
    }
    held.assign(frame.commands.size(), false);
    // A still command that had to stay in the frame blocks later ones too. If C is still but
    // overlaps moving B, C goes in here, and a still D over C must then be drawn after it.
    std::vector<SDL_Rect> above;  // reach of everything drawn so far that stays in the frame
    bool any = false;
    for (size_t i = 0; i < frame.commands.size(); ++i) {
        // Commands are compared by index, so one inserted at the front shifts the rest and usually
        // leaves them drawn normally for that frame.
        const bool still = i < frame.still.size() && frame.still[i] &&
                           i < previous.commands.size() &&
                           previous.commands[i] == frame.commands[i];
        const bool clear = std::none_of(above.begin(), above.end(), [&](const SDL_Rect& r) {
            return SDL_HasIntersection(&r, &reach[i]) == SDL_TRUE;
        });
        if (still && clear) {
            held[i] = true;
            any = true;
        } else {
            above.push_back(reach[i]);
        }
    }
    // An all-false result becomes the empty one, so callers need only test for empty.
    if (!any) {
        held.clear();
    }
    return held;
}

bool StaticPicture::HeldStill(const StaticContents& contents) {
    // On a match last_ is already right, which saves copying the command list.
    if (last_ == contents) {
        return true;
    }
    last_ = contents;
    return false;
}

SDL_Texture* StaticPicture::Target(SDL_Renderer* renderer, int w, int h, Uint32 format) {
    if (!texture_ || w != w_ || h != h_) {
        texture_.reset(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, w, h));
        ++targetsMade_;
        w_ = w;
        h_ = h;
        // The new texture has nothing composed in it yet, so Holds must stop matching the old
        // contents.
        held_ = {};
        if (texture_) {
            // Copying the picture replaces the pixels below it instead of blending with them.
            SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
        }
    }
    return texture_.get();
}

void StaticPicture::Composed(StaticContents contents) {
    held_ = std::move(contents);
    ++compositions_;
}

void StaticPicture::Drop() {
    texture_.reset();
    held_ = {};
    // With last_ cleared as well, contents must again repeat over two frames before HeldStill
    // reports them.
    last_ = {};
}

}  // namespace Orlek::Engine
