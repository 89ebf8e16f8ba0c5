// Where the random fill draws its numbers: reseeded at each press of the button, then
// whole numbers from 0 to N - 1, each equally likely.
#pragma once

#include <cstdint>
#include <random>

namespace vantrel {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // Starts a new sequence.
    virtual void reseed() = 0;
    // A whole number from 0 to count - 1; a count below 1 gives 0.
    virtual std::int64_t below(std::int64_t count) = 0;
};

// The program's source: a 64-bit Mersenne twister seeded from the clock.
class ClockSeededRandom final : public RandomSource {
  public:
    ClockSeededRandom() { reseed(); }
    void reseed() override;
    std::int64_t below(std::int64_t count) override;

  private:
    std::mt19937_64 engine_;
};

} // namespace vantrel
