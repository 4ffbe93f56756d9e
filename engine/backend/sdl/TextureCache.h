// Sprite pictures rasterised once per needed pixel size and kept as SDL textures.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "engine/render/Sprite.h"

namespace Orlek::Engine {

/// SDL textures for sprites, keyed by file and pixel size; least recently used go first.
class TextureCache {
public:
    /// The longest side a picture is rasterised at, whatever size it is drawn or declared at.
    static constexpr int kMaxRasterSide = 2048;

    explicit TextureCache(SDL_Renderer* renderer, size_t budgetBytes = 256u << 20);
    /// The sprite's texture at about `pixelW` x `pixelH`, or null when the file cannot be read
    /// (reported once per file on stderr). SVG is rasterised at that size, PNG at its own.
    SDL_Texture* Get(const Sprite& sprite, int pixelW, int pixelH);
    /// Number of rasterisations done so far (for tests of the caching).
    int loads() const { return loads_; }
    size_t bytes() const { return bytes_; }

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    struct Entry {
        std::unique_ptr<SDL_Texture, TextureDeleter> texture;
        size_t bytes = 0;
        uint64_t lastUse = 0;
    };
    using Key = std::tuple<std::string, int, int>;

    static void CapRasterSize(int& pixelW, int& pixelH);
    SDL_Texture* Load(const Sprite& sprite, int pixelW, int pixelH, size_t& bytes);
    void Evict();

    SDL_Renderer* renderer_;
    size_t budget_;
    size_t bytes_ = 0;
    uint64_t clock_ = 0;
    int loads_ = 0;
    std::map<Key, Entry> entries_;
    std::set<std::string> failed_;
};

}  // namespace Orlek::Engine
