// SVG pictures rasterised on a worker thread, so that no frame waits for one.
#pragma once

#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/backend/sdl/HeapTrim.h"

namespace Orlek::Engine {

/// One worker thread turning (SVG file, pixel size) into surfaces. Only surfaces cross threads:
/// textures are made by the renderer's thread from what Take() hands back.
class BackgroundRasteriser {
public:
    /// A large raster's pages go back to the system as it is freed (HeapTrim::GiveBack).
    struct SurfaceDeleter {
        void operator()(SDL_Surface* s) const { HeapTrim::FreeSurface(s); }
    };
    using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
    /// A large raster made of long runs of one pixel (a panel, a sky) as it waits to become a
    /// texture: that is then filled from the runs, with no whole second copy of the pixels
    /// beside it at any moment.
    struct Runs {
        Uint32 format = 0;
        int w = 0;
        int h = 0;
        std::vector<Uint32> runs;  ///< pairs: how many pixels, the pixel
        bool empty() const { return runs.empty(); }
        /// The runs of a 32-bit surface of at least kMinBytes, when they take an eighth of its
        /// bytes or less; else empty.
        static Runs Of(const SDL_Surface* surface);
        /// Writes the pixels into `w` x `h` of 32-bit pixels, rows `pitch` bytes apart.
        void Fill(void* pixels, int pitch) const;
        static constexpr size_t kMinBytes = 1u << 20;
    };
    /// A finished job: the surface (or its runs), or null with the reason in `error`.
    struct Done {
        std::string path;
        int w = 0;
        int h = 0;
        Surface surface;
        Runs runs;  ///< when set, the surface is gone
        std::string error;
        bool flat = false;    ///< every pixel the same (see FlatColour)
        bool opaque = false;  ///< no pixel see-through (see Opaque)
        SDL_Rect solid{};     ///< the largest rectangle with no see-through pixel (see Solid)
        SDL_Color colour{};
        /// When flat: the other sizes of the file that were queued, taken off unmade (a
        /// picture of one colour is drawn as a fill at any size).
        std::vector<std::pair<int, int>> dropped;
    };

    BackgroundRasteriser();
    /// Finishes the job in hand, drops the queue and joins the worker.
    ~BackgroundRasteriser();
    BackgroundRasteriser(const BackgroundRasteriser&) = delete;
    BackgroundRasteriser& operator=(const BackgroundRasteriser&) = delete;

    /// Queues `path` at `w` x `h`; `urgent` jobs (pictures on screen) go before preparations.
    void Submit(const std::string& path, int w, int h, bool urgent);
    /// Finished jobs since the last call (at most `maxBytes` of pixels, at least one job).
    std::vector<Done> Take(size_t maxBytes);
    /// While held the worker starts no job (tests queue several before it takes one); let go
    /// before waiting.
    void Hold(bool held);
    /// Waits until every queued job is finished.
    void WaitIdle();
    /// Jobs queued or in hand.
    size_t outstanding() const;

    /// Rasterises an SVG file at a size on the calling thread; null with `error` set when the
    /// file is not an SVG picture or cannot be read.
    static Surface Rasterise(const std::string& path, int w, int h, std::string& error);
    /// True when every pixel of the 32-bit surface is the same see-through colour, at least 4
    /// of them (a dimming layer); `colour` is that pixel, not premultiplied. Opaque pictures
    /// are left out: their copies cost little and stay exactly as rasterised.
    static bool FlatColour(SDL_Surface* surface, SDL_Color& colour);
    /// True when the 32-bit surface has an alpha channel and no pixel is see-through.
    static bool Opaque(SDL_Surface* surface);
    /// The largest rectangle of the 32-bit surface with no see-through pixel (the inside of a
    /// card with rounded corners), or an empty one when the surface is small or has no alpha.
    static SDL_Rect Solid(SDL_Surface* surface);

private:
    struct Job {
        std::string path;
        int w = 0;
        int h = 0;
    };
    void Work();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> queue_;
    std::deque<Done> done_;
    int inHand_ = 0;
    bool stopping_ = false;
    bool held_ = false;
    std::thread worker_;
};

}  // namespace Orlek::Engine
