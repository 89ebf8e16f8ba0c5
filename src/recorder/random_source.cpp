#include "recorder/random_source.h"

#include <chrono>

namespace vantrel {

void ClockSeededRandom::reseed() {
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // Both halves of the tick count reach the whole state through seed_seq's mixing.
    std::seed_seq seeds{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
    engine_.seed(seeds);
}

std::int64_t ClockSeededRandom::below(std::int64_t count) {
    if (count < 1) return 0;
    // libstdc++'s distribution rejects the uneven tail, so every value is equally likely.
    std::uniform_int_distribution<std::int64_t> draw(0, count - 1);
    return draw(engine_);
}

} // namespace vantrel
