// The heap trim: glibc's malloc_trim, when its free bytes have grown enough.
#include "engine/backend/sdl/HeapTrim.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstdint>

namespace Orlek::Engine {

void HeapTrim::Frame(bool quiet) {
#if defined(__GLIBC__)
    const size_t free = mallinfo2().fordblks;
    if (free < base_) {
        base_ = free;  // reused: what is freed from here on counts
    }
    const size_t grown = free - base_;
    if (grown >= kAnyBytes || (quiet && grown >= kQuietBytes)) {
        malloc_trim(0);
        base_ = mallinfo2().fordblks;
        ++trims_;
    }
#else
    (void)quiet;
#endif
}

size_t HeapTrim::GiveBack(void* block, size_t bytes) {
#if defined(__linux__)
    if (block == nullptr || bytes < kGiveBackBytes) {
        return 0;
    }
    // Whole pages only, and a margin at both ends for the allocator's own records.
    constexpr uintptr_t kMargin = 64;
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<uintptr_t>(block);
    const uintptr_t first = (start + kMargin + page - 1) / page * page;
    const uintptr_t end = (start + bytes - kMargin) / page * page;
    if (end <= first) {
        return 0;
    }
    return madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED) == 0 ? end - first
                                                                                    : 0;
#else
    (void)block;
    (void)bytes;
    return 0;
#endif
}

void HeapTrim::FreeSurface(SDL_Surface* surface) {
    if (surface != nullptr && (surface->flags & SDL_PREALLOC) == 0 && surface->refcount <= 1 &&
        surface->pixels != nullptr) {
        GiveBack(surface->pixels, static_cast<size_t>(surface->pitch) * surface->h);
    }
    SDL_FreeSurface(surface);
}

}  // namespace Orlek::Engine
