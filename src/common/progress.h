// How far a long piece of work has come, and the user's way to stop it. The work reports
// now and then; the window behind it may show a progress dialog and, when the user presses
// its 取消, throws Cancelled out of the report, which ends the work where it stands.
#pragma once

#include <cstdint>
#include <exception>

namespace vantrel {

// The user stopped the work. Not a failure: the command ends without a box.
struct Cancelled : std::exception {
    const char* what() const noexcept override { return "cancelled"; }
};

class Progress {
  public:
    virtual ~Progress() = default;
    // `done` of `total` units of the work are done. May throw Cancelled.
    virtual void reach(std::uint64_t done, std::uint64_t total) = 0;
};

// Reports to nobody; for work no user waits on.
Progress& noProgress();

// One stage of a larger piece of work, which takes the fraction from..to of the whole.
class ProgressStage final : public Progress {
  public:
    ProgressStage(Progress& whole, double from, double to) : whole_(whole), from_(from), to_(to) {}
    void reach(std::uint64_t done, std::uint64_t total) override;

  private:
    Progress& whole_;
    double from_;
    double to_;
};

} // namespace vantrel
