// Runs vantrel-cli's commands in the test's process and keeps what they printed.
#pragma once

#include "cli/command_line.h"

#include <sstream>
#include <string>
#include <vector>

namespace vantrel::testing {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// `input` is what the command finds on its standard input.
inline Outcome run(const std::vector<std::string>& arguments, const std::string& input = {}) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = runCommandLine(arguments, in, out, err);
    return {status, out.str(), err.str()};
}

} // namespace vantrel::testing
