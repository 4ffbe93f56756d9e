// SDL's whole-output pixel buffers recycled: a still picture's texture let go and a copy of the
// picture made in the same frame share memory already paged in, instead of one being unmapped
// and the other faulted in page by page (milliseconds at 1080x1920).
#pragma once

#include <cstddef>

namespace Orlek::Engine {

/// Routes SDL's memory functions through a small keep of freed blocks of one size. Only blocks
/// of that size (a whole output's pixels) are kept, at most kBlocks of them, and each for at
/// most kFrames frames unused: then it goes back to the system, so that what is kept stays
/// bounded and a scene at rest holds none.
class BlockRecycler {
public:
    /// Installs the recycler in front of SDL's allocator (once; later calls do nothing). Blocks
    /// are made and freed by the allocator SDL had, so installing late is safe.
    static void Install();
    /// The pixel bytes of a whole output (0 keeps nothing). Blocks SDL asks for that hold that
    /// many bytes (and a little alignment) are kept when freed, for the next such request.
    static void SetWholeBytes(size_t bytes);
    /// Once a frame: frees the kept blocks that have waited kFrames frames unused.
    static void Frame();
    /// Frees every kept block now (before a great deal of other memory is made).
    static void Release();
    /// Blocks kept now, blocks handed out again from the keep so far, and blocks of the whole
    /// size made fresh so far (for tests).
    static size_t kept();
    static size_t reused();
    static size_t made();

    static constexpr size_t kBlocks = 2;
    static constexpr int kFrames = 1;
};

}  // namespace Orlek::Engine
