// The heap trim: glibc's malloc_trim, when its free bytes have grown enough.
#include "engine/backend/sdl/HeapTrim.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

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

}  // namespace Orlek::Engine
