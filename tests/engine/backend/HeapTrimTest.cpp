// The heap is trimmed after a burst of freeing: on a quiet frame, or at once when a great deal
// is waiting, and not again until more has been freed. A large block's pages are given back
// as it is freed, and nothing of the allocator's records at its ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#if defined(__linux__)
#include <unistd.h>
#endif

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

#if defined(__linux__)
// A block given back reads as zeros where its pages went, keeps its first and last bytes (and
// so whatever the allocator keeps beside them), and is freed as usual; a small one is left.
TEST(HeapTrim, GivesBackOnlyTheWholePagesInsideALargeBlock) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's allocator stands in for glibc's heap";
#endif
    struct Case {
        size_t bytes;
        size_t offset;  ///< from a page-aligned start: the block as the allocator hands it out
        bool givenBack;
    };
    const Case cases[] = {
        {4u << 20, 16, true},
        {HeapTrim::kGiveBackBytes + 100, 4096 - 40, true},  // a page boundary just past its start
        {HeapTrim::kGiveBackBytes - 1, 16, false},
    };
    const auto kPage = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    constexpr size_t kEnds = 64;
    for (const Case& c : cases) {
        void* raw = std::aligned_alloc(kPage, (c.bytes + c.offset + kPage) / kPage * kPage + kPage);
        ASSERT_NE(raw, nullptr);
        auto* block = static_cast<unsigned char*>(raw) + c.offset;
        std::memset(block, 0xab, c.bytes);
        const size_t given = HeapTrim::GiveBack(block, c.bytes);
        if (!c.givenBack) {
            EXPECT_EQ(given, 0u) << c.bytes;
        } else {
            EXPECT_GE(given, c.bytes - 2 * kPage - 2 * kEnds) << c.bytes;
            EXPECT_EQ(given % kPage, 0u);
        }
        size_t zeros = 0;
        for (size_t i = 0; i < c.bytes; ++i) {
            zeros += block[i] == 0 ? 1 : 0;
        }
        EXPECT_EQ(zeros, given) << c.bytes;
        for (size_t i = 0; i < kEnds; ++i) {
            ASSERT_EQ(block[i], 0xab) << c.bytes << " first bytes, " << i;
            ASSERT_EQ(block[c.bytes - 1 - i], 0xab) << c.bytes << " last bytes, " << i;
        }
        std::free(raw);
    }
}
#endif

}  // namespace
}  // namespace Orlek::Engine::Testing
