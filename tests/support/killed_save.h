// A save killed at a chosen point, as a crash or a kill -9 would end it: run in a child
// process whose progress report raises SIGKILL once the save has come far enough. A save
// written in place reports its journal up to 500 thousandths and the file itself after.
#pragma once

#include "common/file_io.h"
#include "common/progress.h"

#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace vantrel::testing {

// Kills the process once the work has come `at` thousandths of the way.
class KillAt final : public Progress {
  public:
    explicit KillAt(std::uint64_t at) : at_(at) {}
    void reach(std::uint64_t done, std::uint64_t total) override {
        if (total != 0 && done * 1000 / total >= at_) ::raise(SIGKILL);
    }

  private:
    std::uint64_t at_;
};

// Runs `work` in a child process; its exit status, or 128 + the signal that ended it.
template <typename Work> int inChild(Work work) {
    const pid_t child = ::fork();
    if (child == 0) {
        work();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

// Saves `bytes` over `path` in a child that is killed `at` thousandths of the way; true when
// the kill came before the save ended.
inline bool saveKilledAt(const std::string& path, const std::string& bytes, std::uint64_t at) {
    return inChild([&] {
               KillAt kill(at);
               try {
                   replaceFile(path, bytes, kill);
               } catch (...) {
                   ::_exit(2);
               }
           }) == 128 + SIGKILL;
}

} // namespace vantrel::testing
