#include "common/progress.h"

namespace vantrel {
namespace {

class NoProgress final : public Progress {
  public:
    void reach(std::uint64_t, std::uint64_t) override {}
};

} // namespace

Progress& noProgress() {
    static NoProgress nobody;
    return nobody;
}

void ProgressStage::reach(std::uint64_t done, std::uint64_t total) {
    // The whole is reported in thousandths, enough for any bar a window draws.
    constexpr std::uint64_t kWhole = 1000;
    const double part = total == 0 ? 1.0 : static_cast<double>(done) / static_cast<double>(total);
    whole_.reach(static_cast<std::uint64_t>((from_ + (to_ - from_) * part) * kWhole), kWhole);
}

} // namespace vantrel
