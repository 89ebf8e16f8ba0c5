// The random fill's source: whole numbers from 0 to N - 1, each equally likely, at any count
// up to the 64-bit limit, and a new sequence at each reseed. The source is seeded from the
// clock, so no test expects particular values; each bound below lies many standard
// deviations away from what an even source gives.
#include "recorder/random_source.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <vector>

namespace vantrel {
namespace {

constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();

// Every draw within 0..count-1, and large counts reach their upper half: a source of 32 bits,
// or one that drops the top bits, would not.
TEST(ClockSeededRandom, DrawsFromZeroToCountMinusOne) {
    ClockSeededRandom random;
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(random.below(1), 0);
    for (const std::int64_t count : {std::int64_t{2}, std::int64_t{1} << 32, (std::int64_t{1} << 32) + 1,
                                     std::int64_t{1} << 62, kInt64Max}) {
        SCOPED_TRACE(count);
        int upperHalf = 0;
        for (int i = 0; i < 1000; ++i) {
            const std::int64_t drawn = random.below(count);
            ASSERT_GE(drawn, 0);
            ASSERT_LT(drawn, count);
            if (drawn >= count / 2) ++upperHalf;
        }
        // 1000 draws of one half in two: 500, with a standard deviation of 16.
        EXPECT_GT(upperHalf, 400);
        EXPECT_LT(upperHalf, 600);
    }
}

// Below 1 is outside what a fill asks for (a minimum above the maximum); it gives 0 and
// leaves the source usable.
TEST(ClockSeededRandom, ACountBelowOneGivesZero) {
    ClockSeededRandom random;
    for (const std::int64_t count : {std::int64_t{0}, std::int64_t{-1}, std::int64_t{-6}, kInt64Min})
        EXPECT_EQ(random.below(count), 0) << count;
    EXPECT_LT(random.below(6), 6);
}

// Six values in 60000 draws: each near its 10000, six standard deviations allowed.
TEST(ClockSeededRandom, SmallCountsAreEquallyLikely) {
    ClockSeededRandom random;
    std::array<int, 6> seen{};
    for (int i = 0; i < 60000; ++i)
        ++seen[static_cast<std::size_t>(random.below(6))];
    for (std::size_t value = 0; value < seen.size(); ++value) {
        EXPECT_GT(seen[value], 10000 - 550) << value;
        EXPECT_LT(seen[value], 10000 + 550) << value;
    }
}

// For a count of 3 * 2^61 a 64-bit draw taken modulo the count would give the lowest 2^62
// values three chances in four; equally likely values give them two in three.
TEST(ClockSeededRandom, LargeCountsHaveNoUnevenTail) {
    ClockSeededRandom random;
    constexpr std::int64_t kCount = 3 * (std::int64_t{1} << 61);
    constexpr int kDraws = 30000;
    int low = 0;
    for (int i = 0; i < kDraws; ++i)
        if (random.below(kCount) < (std::int64_t{1} << 62)) ++low;
    const double share = static_cast<double>(low) / kDraws;
    // The share's standard deviation is 0.0027.
    EXPECT_NEAR(share, 2.0 / 3.0, 0.02);
}

std::vector<std::int64_t> firstDraws(RandomSource& random) {
    std::vector<std::int64_t> draws;
    for (int i = 0; i < 4; ++i)
        draws.push_back(random.below(kInt64Max));
    return draws;
}

// Presses of the fill button in quick succession start new sequences: a fixed seed or a clock
// of coarse ticks would give one or two, and the two clocks folded into one word by an
// exclusive or met a seed again in about one run in seven.
TEST(ClockSeededRandom, ReseedsInQuickSuccessionStartNewSequences) {
    ClockSeededRandom random;
    std::set<std::vector<std::int64_t>> sequences;
    constexpr int kReseeds = 20;
    for (int i = 0; i < kReseeds; ++i) {
        random.reseed();
        sequences.insert(firstDraws(random));
    }
    EXPECT_EQ(sequences.size(), static_cast<std::size_t>(kReseeds));
}

// Sources made one after the other are seeded apart too, not from one fixed seed.
TEST(ClockSeededRandom, NewSourcesStartApart) {
    std::set<std::vector<std::int64_t>> sequences;
    for (int i = 0; i < 10; ++i) {
        ClockSeededRandom random;
        sequences.insert(firstDraws(random));
    }
    EXPECT_GE(sequences.size(), 5u);
}

} // namespace
} // namespace vantrel
