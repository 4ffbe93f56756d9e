// Gives the heap's free pages back to the system after a burst of freeing (a popup's rasters
// dropped), so that what the game holds follows what it uses.
#pragma once

#include <SDL.h>

#include <cstddef>

namespace Orlek::Engine {

/// glibc keeps freed memory in its heap, between blocks still in use, where it stays counted
/// against the process; a trim hands those pages back. The pass costs a few milliseconds, so
/// it waits for a quiet frame unless a great deal is waiting.
class HeapTrim {
public:
    /// Once a frame: `quiet` when the last frame painted little.
    void Frame(bool quiet);
    /// How many trims were made (for tests).
    int trims() const { return trims_; }
    /// Hands the whole pages inside a heap block of `bytes` at `block` back to the system,
    /// just before the block is freed, when it is at least kGiveBackBytes: the heap keeps a
    /// freed block's pages, and one freed at the top of the worker's own heap (a large raster
    /// it made) stays counted until a trim. The block's first and last bytes, where the
    /// allocator keeps its records, are left alone. Returns the bytes handed back.
    static size_t GiveBack(void* block, size_t bytes);
    /// Frees a surface, its pixels given back first (see GiveBack) when SDL owns them.
    static void FreeSurface(SDL_Surface* surface);

    /// Freed since the last trim: trimmed on a quiet frame.
    static constexpr size_t kQuietBytes = 8u << 20;
    /// Freed since the last trim: trimmed at once.
    static constexpr size_t kAnyBytes = 24u << 20;
    /// Blocks at least this large have their pages given back as they are freed.
    static constexpr size_t kGiveBackBytes = 1u << 20;

private:
    size_t base_ = 0;  ///< the heap's free bytes after the last trim, or the fewest since
    int trims_ = 0;
};

}  // namespace Orlek::Engine
