#include "recorder/random_source.h"

#include <chrono>

namespace vantrel {

void ClockSeededRandom::reseed() {
    const auto steady =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    const auto system =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // Each clock goes in whole, not folded into the other: the two advance together, and
    // their exclusive or met the same value again for reseeds a few hundred nanoseconds
    // apart. seed_seq mixes every word into the whole state.
    std::seed_seq seeds{static_cast<std::uint32_t>(steady), static_cast<std::uint32_t>(steady >> 32),
                        static_cast<std::uint32_t>(system), static_cast<std::uint32_t>(system >> 32)};
    engine_.seed(seeds);
}

std::int64_t ClockSeededRandom::below(std::int64_t count) {
    if (count < 1) return 0;
    // libstdc++'s distribution rejects the uneven tail, so every value is equally likely.
    std::uniform_int_distribution<std::int64_t> draw(0, count - 1);
    return draw(engine_);
}

} // namespace vantrel
