// The still bottom of a frame, composed once into a texture and reused while it holds.
#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/render/DrawList.h"

namespace Orlek::Engine {

/// What a composed picture shows: the clear colour and the still commands with the pixel sizes
/// their sprites were rasterised at. Equal contents give identical pixels.
struct StaticContents {
    Color clearColor;
    std::vector<DrawCommand> commands;
    std::vector<std::pair<int, int>> sizes;
    bool operator==(const StaticContents&) const = default;
};

/// Which commands of `frame` can be composed below the rest: flagged still, the same as in
/// `previous` (a still object that animates is drawn like a moving one), and not touching (by
/// `reach`) anything drawn before them that is not composed, so that moving them under the
/// other commands changes no pixel. Empty when none can.
std::vector<bool> ComposableCommands(const DrawList& frame, const DrawList& previous,
                                     const std::vector<SDL_Rect>& reach);

/// A render-target texture holding one composed picture, and what it holds.
class StaticPicture {
public:
    /// True when the texture holds exactly `contents`.
    bool Holds(const StaticContents& contents) const { return texture_ && held_ == contents; }
    /// True when `contents` are the same as the last frame's (worth composing now), and
    /// remembers them for the next frame.
    bool HeldStill(const StaticContents& contents);
    /// The texture to compose into, created for the output's size and pixel format.
    SDL_Texture* Target(SDL_Renderer* renderer, int w, int h, Uint32 format);
    /// The texture now holds `contents`.
    void Composed(StaticContents contents);
    /// Forgets the picture (the output changed size).
    void Drop();
    SDL_Texture* texture() const { return texture_.get(); }
    /// Times a picture was composed (for tests of the invalidation).
    int compositions() const { return compositions_; }
    /// Textures made so far (for tests: made ahead, not in the frame that composes).
    int targetsMade() const { return targetsMade_; }

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    std::unique_ptr<SDL_Texture, TextureDeleter> texture_;
    int w_ = 0;
    int h_ = 0;
    StaticContents held_;
    StaticContents last_;
    int compositions_ = 0;
    int targetsMade_ = 0;
};

}  // namespace Orlek::Engine
