// The search's flat visited table: every state found again after the table grew, none twice.
#include "play/rules/PackedStateTable.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace Orlek::Tessaly::Rules {
namespace {

TEST(PackedStateTableTest, KeepsTheFirstRecordOfEveryStateThroughGrowth) {
    PackedStateTable table(4);
    // Packed states look like the search's: bit fields at 0, 31 and 62, many sharing low bits.
    const auto state = [](std::uint64_t i) {
        return (i & 0xffff) | ((i >> 16) << 31) | ((i & 1) << 62);
    };
    constexpr std::uint32_t kCount = 100'000;
    for (std::uint32_t i = 0; i < kCount; ++i) {
        ASSERT_TRUE(table.Insert(state(i), i));
    }
    for (std::uint32_t i = 0; i < kCount; i += 7) {
        EXPECT_FALSE(table.Insert(state(i), i + 1)) << i;
    }
    EXPECT_EQ(table.size(), kCount);
    for (std::uint32_t i = 0; i < kCount; ++i) {
        ASSERT_EQ(table.Find(state(i)), i);
    }
    EXPECT_EQ(table.Find(state(kCount)), PackedStateTable::kAbsent);
    // State 0 is an ordinary state, not an empty slot.
    PackedStateTable zero;
    EXPECT_EQ(zero.Find(0), PackedStateTable::kAbsent);
    EXPECT_TRUE(zero.Insert(0, 5));
    EXPECT_EQ(zero.Find(0), 5u);
}

}  // namespace
}  // namespace Orlek::Tessaly::Rules
