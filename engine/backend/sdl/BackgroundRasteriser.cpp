// The rasterising worker: SDL_image's sized SVG loader on its own thread.
#include "engine/backend/sdl/BackgroundRasteriser.h"
#include "engine/backend/sdl/SvgBox.h"

#include <SDL_image.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "files/BoundedFile.h"

namespace Orlek::Engine {

// Turns SVG files into surfaces on one thread and notes what makes each cheaper to draw. Submit
// queues a job, Work rasterises and examines it, and Take hands the result over from done_. mutex_
// guards both queues, inHand_ and the two flags, and is let go while a picture is made. wake_
// rouses the worker and idle_ rouses WaitIdle. The static functions touch none of this state.
// worker_ is the last member, so the thread starts once everything it uses is built.
BackgroundRasteriser::BackgroundRasteriser() : worker_([this] { Work(); }) {}

BackgroundRasteriser::~BackgroundRasteriser() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so the worker cannot miss it between testing its condition and
        // falling asleep. It ends the wait even while the worker is held.
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    worker_.join();
}

void BackgroundRasteriser::Submit(const std::string& path, int w, int h, bool urgent) {
    {
        std::lock_guard lock(mutex_);
        if (urgent) {
            // The newest urgent job goes first: A then B, both urgent, leaves B ahead of A.
            queue_.push_front(Job{path, w, h});
        } else {
            queue_.push_back(Job{path, w, h});
        }
    }
    wake_.notify_one();
}

std::vector<BackgroundRasteriser::Done> BackgroundRasteriser::Take(size_t maxBytes) {
    std::vector<Done> taken;
    std::lock_guard lock(mutex_);
    size_t bytes = 0;
    // The limit is tested before a job is added, so the last one may overshoot: with a limit of 5
    // MB and jobs of 4 MB, two are taken. The first is taken whatever its size, so a large raster
    // cannot get stuck.
    while (!done_.empty() && (taken.empty() || bytes < maxBytes)) {
        Done& next = done_.front();
        // Runs count at their unpacked size, as that is what filling a texture from them writes. A
        // failed job has neither surface nor runs and counts 0.
        bytes += next.surface ? static_cast<size_t>(next.surface->h) *
                                    static_cast<size_t>(next.surface->pitch)
                              : static_cast<size_t>(next.runs.w) * next.runs.h * 4u;
        taken.push_back(std::move(next));
        done_.pop_front();
    }
    return taken;
}

void BackgroundRasteriser::Hold(bool held) {
    {
        std::lock_guard lock(mutex_);
        held_ = held;
    }
    wake_.notify_all();
}

void BackgroundRasteriser::WaitIdle() {
    std::unique_lock lock(mutex_);
    // A job leaves queue_ before it is made, so an empty queue alone would not mean finished.
    // Results may still be waiting in done_.
    idle_.wait(lock, [this] { return queue_.empty() && inHand_ == 0; });
}

size_t BackgroundRasteriser::outstanding() const {
    std::lock_guard lock(mutex_);
    return queue_.size() + static_cast<size_t>(inHand_);
}

BackgroundRasteriser::Surface BackgroundRasteriser::Rasterise(const std::string& path, int w, int h,
                                                              std::string& error) {
    std::string text;
    try {
        text = Files::ReadBoundedFile(path, Files::kMaxPictureBytes);
    } catch (const Files::FileReadError& e) {
        // Turned into a message here, since an exception leaving the worker's thread function
        // would end the program.
        error = e.what();
        return nullptr;
    }
    // SDL_image leaks on input that is not SVG at all, so such files never reach it.
    if (text.find("<svg") == std::string::npos) {
        error = "not an SVG picture";
        return nullptr;
    }
    // SDL_image fits a picture into the box keeping its shape; one drawn into a box of another
    // shape (a panel) is rasterised to fill it, so that it is drawn 1:1 rather than stretched.
    if (const auto own = SvgBox::OwnSize(text); own && SvgBox::FitsShort(*own, w, h)) {
        // If no stretched text comes back, the original is rasterised and keeps its shape.
        if (auto stretched = SvgBox::Stretched(text, w, h)) {
            text = std::move(*stretched);
        }
    }
    Surface surface;
    // SDL reads straight from `text` without copying it, so the string must stay alive and
    // unchanged until the stream is closed.
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    if (rw != nullptr) {
        surface.reset(IMG_LoadSizedSVG_RW(rw, w, h));
        // The sized SVG loader leaves the stream open, so it is closed here whether or not loading
        // worked.
        SDL_RWclose(rw);
    }
    if (!surface) {
        error = IMG_GetError();
    }
    return surface;
}

bool BackgroundRasteriser::FlatColour(SDL_Surface* surface, SDL_Color& colour) {
    if (surface == nullptr || surface->format->BytesPerPixel != 4 || surface->w * surface->h < 4 ||
        SDL_MUSTLOCK(surface)) {
        return false;
    }
    const auto* first = static_cast<const Uint32*>(surface->pixels);
    const Uint32 pixel = *first;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if (row[x] != pixel) {
                return false;
            }
        }
    }
    SDL_GetRGBA(pixel, surface->format, &colour.r, &colour.g, &colour.b, &colour.a);
    // A format without alpha reads as 255 and so is never flat. `colour` has been written even
    // when this returns false for an opaque picture.
    return colour.a < 255;
}

bool BackgroundRasteriser::Opaque(SDL_Surface* surface) {
    if (surface == nullptr || surface->format->BytesPerPixel != 4 || surface->format->Amask == 0 ||
        SDL_MUSTLOCK(surface)) {
        return false;
    }
    const Uint32 amask = surface->format->Amask;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch);
        // The AND of a row keeps the full alpha mask just when each pixel has it: alphas ff and 80
        // leave 80, and the row fails. One test per row replaces one per pixel.
        Uint32 all = amask;
        for (int x = 0; x < surface->w; ++x) {
            all &= row[x];
        }
        if ((all & amask) != amask) {
            return false;
        }
    }
    return true;
}

BackgroundRasteriser::Runs BackgroundRasteriser::Runs::Of(const SDL_Surface* surface) {
    Runs packed;
    if (surface == nullptr || surface->format->BytesPerPixel != 4 || SDL_MUSTLOCK(surface) ||
        static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h) * 4u < kMinBytes) {
        return packed;
    }
    // Counted in 32-bit entries, two to a run: 1024 x 1024 pixels allow 131072 entries, or 512 KiB
    // against 4 MiB of pixels.
    const size_t most = static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h) / 8u;
    Uint32 pixel = *static_cast<const Uint32*>(surface->pixels);
    Uint32 count = 0;
    // Runs carry on across row ends, and row padding is left out, so the result does not depend on
    // the surface's pitch.
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if (row[x] == pixel) {
                ++count;
                continue;
            }
            if (packed.runs.size() >= most) {
                return {};  // too varied to be worth it
            }
            packed.runs.push_back(count);
            packed.runs.push_back(pixel);
            pixel = row[x];
            count = 1;
        }
    }
    packed.runs.push_back(count);
    packed.runs.push_back(pixel);
    packed.runs.shrink_to_fit();
    packed.format = surface->format->format;
    packed.w = surface->w;
    packed.h = surface->h;
    return packed;
}

void BackgroundRasteriser::Runs::Fill(void* pixels, int pitch) const {
    int x = 0;
    int y = 0;
    auto* row = static_cast<Uint32*>(pixels);
    for (size_t i = 0; i + 1 < runs.size() && y < h; i += 2) {
        Uint32 left = runs[i];
        const Uint32 pixel = runs[i + 1];
        while (left > 0 && y < h) {
            // A run is cut at the row's end: with w = 4, a run of 6 from x = 0 writes 4 pixels,
            // then 2 in the next row, and the next run starts at x = 2.
            const int n = static_cast<int>(std::min<Uint32>(left, static_cast<Uint32>(w - x)));
            std::fill(row + x, row + x + n, pixel);
            left -= static_cast<Uint32>(n);
            x += n;
            if (x == w) {
                x = 0;
                ++y;
                row = reinterpret_cast<Uint32*>(reinterpret_cast<Uint8*>(row) + pitch);
            }
        }
    }
}

SDL_Rect BackgroundRasteriser::Solid(SDL_Surface* surface) {
    // Pictures too small to hide much are not worth the pass.
    constexpr int kMinPixels = 64 * 64;
    SDL_Rect best{0, 0, 0, 0};
    if (surface == nullptr || surface->format->BytesPerPixel != 4 || surface->format->Amask == 0 ||
        SDL_MUSTLOCK(surface) || surface->w * surface->h < kMinPixels) {
        return best;
    }
    const Uint32 amask = surface->format->Amask;
    const auto w = static_cast<size_t>(surface->w);
    // The largest rectangle under a histogram, row by row: `height` is how many opaque pixels
    // end at this row in each column.
    std::vector<int> height(w + 1, 0);
    std::vector<size_t> stack;
    stack.reserve(w + 1);
    long long bestArea = 0;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch);
        for (size_t x = 0; x < w; ++x) {
            // A see-through pixel sets its column back to 0, so no rectangle can reach across it.
            height[x] = (row[x] & amask) == amask ? height[x] + 1 : 0;
        }
        stack.clear();
        for (size_t x = 0; x <= w; ++x) {
            const int h = height[x];  // height[w] stays 0: the end
            // The stack holds columns of rising height. A column is popped once a height no
            // greater arrives, as its rectangle cannot usefully grow further right. Each column
            // goes in and out at most once per row, which keeps the pass linear in pixels.
            while (!stack.empty() && height[stack.back()] >= h) {
                const int top = height[stack.back()];
                stack.pop_back();
                // The rectangle reaches left to just after the nearest lower column. Heights 2, 2,
                // 1 popped at x = 2 give left 0 and area 2 * 2 = 4.
                const size_t left = stack.empty() ? 0 : stack.back() + 1;
                const long long area =
                    static_cast<long long>(top) * static_cast<long long>(x - left);
                if (area > bestArea) {
                    bestArea = area;
                    // y is the bottom row: height 3 ending at row 5 starts at row 3.
                    best = {static_cast<int>(left), y - top + 1, static_cast<int>(x - left), top};
                }
            }
            stack.push_back(x);
        }
    }
    return best;
}

void BackgroundRasteriser::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || (!held_ && !queue_.empty()); });
        if (stopping_) {
            return;
        }
        // A large picture waits for a small size of the same file queued behind it, made in
        // no time: should that come out one colour (a dimming layer), the large one is never
        // made. A stand-in of some size (half the screen) does not go first.
        auto next = queue_.begin();
        constexpr long long kLargeBytes = 1 << 20;
        constexpr long long kSmallBytes = 64 << 10;
        const auto bytes = [](const Job& j) { return static_cast<long long>(j.w) * j.h * 4; };
        // At 1080 x 1920 a picture takes 8294400 bytes and is large; 128 x 128 takes 65536 and
        // just counts as small. The large job keeps its place in the queue meanwhile.
        if (bytes(*next) >= kLargeBytes) {
            for (auto it = std::next(queue_.begin()); it != queue_.end(); ++it) {
                if (it->path == next->path && bytes(*it) <= kSmallBytes) {
                    next = it;
                    break;
                }
            }
        }
        Job job = std::move(*next);
        queue_.erase(next);
        // Raised before the lock is let go, so WaitIdle and outstanding() never see the job in
        // neither place.
        ++inHand_;
        lock.unlock();
        Done done;
        done.path = job.path;
        done.w = job.w;
        done.h = job.h;
        // A null surface passes through the checks below as not flat, not opaque, with no solid
        // part and no runs, so a failure still reaches Take with its error.
        done.surface = Rasterise(job.path, job.w, job.h, done.error);
        done.flat = FlatColour(done.surface.get(), done.colour);
        done.opaque = !done.flat && Opaque(done.surface.get());
        if (!done.flat) {
            // Solid and Runs::Of both read the surface, so they must come before it is given up
            // for its runs.
            done.solid = Solid(done.surface.get());
            done.runs = Runs::Of(done.surface.get());
            if (!done.runs.empty()) {
                done.surface.reset();
            }
        }
        lock.lock();
        if (done.flat) {
            // Runs under the lock taken again, so it also catches sizes submitted while this one
            // was being made. They get no result of their own; `dropped` is how the caller learns
            // of them.
            std::erase_if(queue_, [&](const Job& other) {
                if (other.path != done.path) {
                    return false;
                }
                done.dropped.emplace_back(other.w, other.h);
                return true;
            });
        }
        // Stored before inHand_ falls, under the same lock, so whoever wakes from WaitIdle finds
        // the result ready to take.
        done_.push_back(std::move(done));
        --inHand_;
        if (queue_.empty() && inHand_ == 0) {
            idle_.notify_all();
        }
    }
}

}  // namespace Orlek::Engine
