// Sprite pictures rasterised once per needed pixel size and kept as SDL textures.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/backend/sdl/BackgroundRasteriser.h"
#include "engine/backend/sdl/LinearStretch.h"
#include "engine/render/Sprite.h"

namespace Orlek::Engine {

/// A raster's pixels kept in memory (ARGB8888, owned), with where each row has ink.
struct RasterPixels {
    explicit RasterPixels(SDL_Surface* pixels) : surface(pixels) {}
    ~RasterPixels() { SDL_FreeSurface(surface); }
    RasterPixels(const RasterPixels&) = delete;
    RasterPixels& operator=(const RasterPixels&) = delete;
    SDL_Surface* surface;
    InkRows ink;
};

/// SDL textures for sprites, keyed by file and pixel size; least recently used go first.
class TextureCache {
public:
    /// A raster's file and pixel size; a view of one looks it up without copying the path.
    using Key = std::tuple<std::string, int, int>;
    using KeyView = std::tuple<std::string_view, int, int>;
    /// Keys in an order that groups each file's sizes, cheap to compare per lookup: paths by
    /// length, then by their last bytes (the files of a game share a long folder), then the
    /// size.
    struct KeyOrder {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            const std::string_view pa = std::get<0>(a);
            const std::string_view pb = std::get<0>(b);
            if (pa.size() != pb.size()) {
                return pa.size() < pb.size();
            }
            if (pa.size() >= sizeof(uint64_t)) {
                uint64_t ta = 0;
                uint64_t tb = 0;
                std::memcpy(&ta, pa.data() + pa.size() - sizeof ta, sizeof ta);
                std::memcpy(&tb, pb.data() + pb.size() - sizeof tb, sizeof tb);
                if (ta != tb) {
                    return ta < tb;
                }
            }
            if (const int c = std::memcmp(pa.data(), pb.data(), pa.size()); c != 0) {
                return c < 0;
            }
            if (std::get<1>(a) != std::get<1>(b)) {
                return std::get<1>(a) < std::get<1>(b);
            }
            return std::get<2>(a) < std::get<2>(b);
        }
    };

    /// The longest side a picture is rasterised at, whatever size it is drawn or declared at.
    static constexpr int kMaxRasterSide = 2048;

    explicit TextureCache(SDL_Renderer* renderer, size_t budgetBytes = 256u << 20);
    /// The sprite's texture at about `pixelW` x `pixelH`, or null when the file cannot be read
    /// (reported once per file on stderr). SVG is rasterised at that size, PNG at its own.
    SDL_Texture* Get(const Sprite& sprite, int pixelW, int pixelH);
    /// Number of rasterisations done so far (for tests of the caching).
    int loads() const { return loads_; }
    size_t bytes() const { return bytes_; }

    /// From now on SVG pictures asked for with Request are rasterised on a worker thread.
    void EnableBackground();
    bool background() const { return worker_ != nullptr; }
    /// The texture at exactly this size if it is ready (marked as drawn), else null. A flat
    /// picture's raster from the worker is kept without a texture (it is drawn as a fill); one
    /// is rasterised here when asked for.
    SDL_Texture* Find(const Sprite& sprite, int pixelW, int pixelH);
    /// Queues the sprite at this size on the worker unless it is ready or queued (without a
    /// worker, or for a PNG, it is made at once). `urgent`: wanted on screen now, so it goes
    /// before preparations; `pinned`: kept whether drawn or not (a stand-in for first draws).
    void Request(const Sprite& sprite, int pixelW, int pixelH, bool urgent = true,
                 bool pinned = false);
    /// The ready raster of the sprite's file closest to this size (the smallest at least as
    /// large, else the largest), to draw scaled until the exact one is ready; null when none.
    SDL_Texture* Nearest(const Sprite& sprite, int pixelW, int pixelH);
    /// The same, also telling the size of the raster it found.
    SDL_Texture* Nearest(const Sprite& sprite, int pixelW, int pixelH, int& foundW, int& foundH);
    /// Makes textures of finished rasters, about `maxBytes` of pixels at most (at least one);
    /// returns how many were made.
    int Collect(size_t maxBytes = 16u << 20);
    /// Waits for every queued raster and makes its texture (screenshots, tests).
    void Flush();
    /// Keeps the worker from starting a raster until let go (for tests: rasters still to come).
    void HoldWorker(bool held);
    /// True when the sprite's file could not be drawn (reported once).
    bool Failed(const Sprite& sprite) const { return failed_.count(sprite.path()) != 0; }
    /// Rasters queued and not collected yet.
    size_t pending() const { return queued_.size(); }
    /// Counts a frame: textures neither drawn nor pinned for `idleFrames` frames are dropped,
    /// so the cache holds what the current scene draws.
    void BeginFrame();
    void SetIdleFrames(int frames) {
        idleFrames_ = frames;
        nextDrop_ = 0;
    }
    /// True when a raster of the sprite's file came out one see-through colour (a dimming layer):
    /// such a picture is drawn as a filled rectangle at any size, without a raster of its own.
    bool FlatColour(const Sprite& sprite, SDL_Color& colour) const;
    /// Drops the file's unpinned rasters of at least kLargeBytes, rather than after the idle
    /// frames: the file is no longer drawn (a closed popup's panel).
    void DropLarge(const std::string& path);
    static constexpr size_t kLargeBytes = 1u << 20;
    /// Marks the raster of this size as drawn this frame.
    void Touch(const Sprite& sprite, int pixelW, int pixelH);
    /// A mirrored copy (`flip`: SDL_FLIP_HORIZONTAL and/or SDL_FLIP_VERTICAL) of the cached
    /// raster `texture` of this sprite, stretched (nearest pixel) to `w` x `h` as SDL stretches
    /// it before flipping, kept and dropped with the raster; null when `texture` is not the
    /// cached one at its size, when no copy can be made (outside the screen's target), or the
    /// first time a new size is asked for (a size on the move is not worth a copy). Drawn
    /// with a plain copy it shows the pixels of SDL's flipped copy, which with the software
    /// renderer stretches and mirrors the whole raster on every draw. `drawnWhole`: the whole
    /// copy is drawn, not a part of it; a whole raster at its own size SDL blends from its
    /// own pixel format, anything else from ARGB8888 (their blends round apart), and the copy
    /// is made in the same.
    SDL_Texture* Flipped(const Sprite& sprite, SDL_Texture* texture, int flip, int w, int h,
                         bool drawnWhole);
    /// The pixels (ARGB8888) of `texture`, the cached raster of this sprite at its size, kept
    /// and dropped with it, to be stretched and mirrored as SDL's flip does it; null when
    /// `texture` is not the cached one or when they cannot be read (while drawing into a
    /// target) and for a raster made fewer than kPixelsAfterFrames frames ago. Reading them
    /// back costs less than one of SDL's scaled flips. Made, they replace the raster's
    /// mirrored copies (Flipped makes one again when asked twice).
    const RasterPixels* Pixels(const Sprite& sprite, SDL_Texture* texture);
    static constexpr uint64_t kPixelsAfterFrames = 8;
    /// Mirrors `w` x `h` pixels in place (`flip`: SDL_FLIP_HORIZONTAL and/or SDL_FLIP_VERTICAL),
    /// rows `pitch` pixels apart.
    static void Mirror(Uint32* pixels, int pitch, int w, int h, int flip);
    /// True when `texture`, the cached raster of this sprite at its size, has no see-through
    /// pixel: drawn unscaled and unmodulated, a plain copy gives the pixels of a blended one.
    bool Opaque(const Sprite& sprite, SDL_Texture* texture) const;
    /// Where the cached raster of the sprite at this size has no see-through pixel (its largest
    /// such rectangle, in the raster's pixels); empty when there is no raster of exactly that
    /// size or it is see-through all over.
    SDL_Rect Solid(const Sprite& sprite, int pixelW, int pixelH) const;

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    struct Entry {
        std::unique_ptr<SDL_Texture, TextureDeleter> texture;
        size_t bytes = 0;
        uint64_t lastUse = 0;
        uint64_t lastFrame = 0;
        uint64_t firstFrame = 0;  ///< the frame the raster came
        bool pinned = false;
        bool opaque = false;
        SDL_Rect solid{};  ///< see Solid
        /// Mirrored copies: across, upside down, both.
        struct Mirror {
            std::unique_ptr<SDL_Texture, TextureDeleter> texture;
            int w = 0;
            int h = 0;
            Uint32 format = 0;
            int askedW = 0;  ///< the size last asked for
            int askedH = 0;
        };
        Mirror flipped[3];
        std::unique_ptr<RasterPixels> pixels;  ///< see Pixels
    };
    static Key Owned(const KeyView& key) {
        return {std::string(std::get<0>(key)), std::get<1>(key), std::get<2>(key)};
    }

    static void CapRasterSize(int& pixelW, int& pixelH);
    SDL_Texture* Load(const Sprite& sprite, int pixelW, int pixelH, size_t& bytes, bool& opaque,
                      SDL_Rect& solid);
    SDL_Texture* Upload(const std::string& path, SDL_Surface* surface, size_t& bytes);
    SDL_Texture* Upload(const std::string& path, const BackgroundRasteriser::Runs& runs,
                        size_t& bytes);
    /// Rasterises the entry's texture here: a new entry's, or one kept without a texture (a
    /// flat picture's raster from the worker, drawn other than as a fill). False when the
    /// file cannot be drawn.
    bool MakeTexture(const Sprite& sprite, const KeyView& key, Entry& entry);
    SDL_Texture* MakeFlipped(SDL_Texture* texture, int flip, int w, int h, Uint32 format) const;
    /// True while drawing into a target texture, where nothing can be read back.
    bool DrawingIntoTarget() const;
    /// Copies `texture` unblended into `target`, stretched (nearest pixel) to `w` x `h`, and
    /// reads that back in the target's pixel format (never while drawing into a target).
    bool ReadBack(SDL_Texture* texture, SDL_Texture* target, int w, int h, void* pixels,
                  int pitch) const;
    /// The cached entry whose raster `texture` is, or null.
    Entry* EntryOf(const Sprite& sprite, SDL_Texture* texture);
    Entry& Store(const KeyView& key, SDL_Texture* texture, size_t bytes);
    /// Hands back the pages of a large streaming texture's pixels before it is dropped (the
    /// software renderer's textures live in the heap, which would keep them).
    void GiveBack(const Entry& entry) const;
    static KeyView KeyOf(const Sprite& sprite, int pixelW, int pixelH);
    void Evict();

    SDL_Renderer* renderer_;
    bool software_ = false;  ///< SDL's software renderer
    size_t budget_;
    size_t bytes_ = 0;
    uint64_t clock_ = 0;
    int loads_ = 0;
    std::map<Key, Entry, KeyOrder> entries_;
    std::set<std::string> failed_;
    uint64_t frame_ = 0;
    int idleFrames_ = 30;
    uint64_t nextDrop_ = 0;  ///< no raster can be idle long enough to drop before this frame
    uint64_t IdleFrames() const;
    std::unique_ptr<BackgroundRasteriser> worker_;
    std::map<Key, bool, KeyOrder> queued_;   ///< on the worker: whether pinned once ready
    std::map<std::string, SDL_Color> flat_;  ///< files whose pictures are one flat colour
};

}  // namespace Orlek::Engine
