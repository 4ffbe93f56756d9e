// The heap is trimmed after a burst of freeing: on a quiet frame, or at once when a great deal
// is waiting, and not again until more has been freed.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/backend/sdl/HeapTrim.h"

namespace Orlek::Engine::Testing {
namespace {

#if defined(__GLIBC__)
// Blocks of 64 KiB, every other one to be freed: those stay inside the heap between the ones
// kept, as glibc's free does not give such holes back by itself.
struct Blocks {
    std::vector<std::unique_ptr<char[]>> large;
    std::vector<std::unique_ptr<char[]>> kept;
    explicit Blocks(size_t bytes) {
        for (size_t made = 0; made < bytes; made += 64u << 10) {
            large.emplace_back(new char[64u << 10]);
            kept.emplace_back(new char[64u << 10]);
            large.back()[0] = 1;
            kept.back()[0] = 1;
        }
    }
};

TEST(HeapTrim, TrimsAfterABurstOfFreeingOnAQuietFrameOrWhenMuchIsWaiting) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's allocator stands in for glibc's heap";
#endif
    HeapTrim trim;
    trim.Frame(true);  // what earlier tests left free
    const int before = trim.trims();
    Blocks first(HeapTrim::kQuietBytes + (2u << 20));
    trim.Frame(false);
    first.large.clear();
    trim.Frame(false);
    EXPECT_EQ(trim.trims(), before) << "a busy frame waits while less than kAnyBytes is free";
    trim.Frame(true);
    EXPECT_EQ(trim.trims(), before + 1);
    trim.Frame(true);
    EXPECT_EQ(trim.trims(), before + 1) << "nothing more was freed";
    Blocks second(HeapTrim::kAnyBytes + (2u << 20));
    trim.Frame(false);  // the first blocks' room was taken again
    second.large.clear();
    trim.Frame(false);
    EXPECT_EQ(trim.trims(), before + 2);
}
#endif

}  // namespace
}  // namespace Orlek::Engine::Testing
