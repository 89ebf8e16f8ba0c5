#include "common/huge_pages.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace vantrel {
namespace {

// A vector grows from plain allocations into mappings of its own and keeps every value on
// the way; the large ones start on a huge-page boundary.
TEST(HugePageAllocator, GrowsIntoAlignedMappingsKeepingItsValues) {
    std::vector<std::uint32_t, HugePageAllocator<std::uint32_t>> values;
    for (std::uint32_t i = 0; i < 3'000'000; ++i) {
        values.push_back(i * 7);
        if (values.size() * sizeof(std::uint32_t) >= kLeastHugeAllocation &&
            values.size() == values.capacity()) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(values.data()) % kHugePageBytes, 0u);
        }
    }
    for (std::uint32_t i = 0; i < values.size(); ++i)
        ASSERT_EQ(values[i], i * 7);
    values.resize(10);
    values.shrink_to_fit();
    EXPECT_EQ(values.back(), 63u);
}

TEST(HugePageAllocator, AdviceOnAnyRangeIsHarmless) {
    std::vector<char> small(100, 'x');
    adviseHugePages(small.data(), small.size());
    adviseHugePages(nullptr, 0);
    EXPECT_EQ(small[99], 'x');
}

} // namespace
} // namespace vantrel
