// The options of `vantrel` itself, answered before the window system starts, so that they
// work without a display: --help and --version print and end the program. Every other
// argument is left to Qt (-style, -platform and the like), as the manual page says.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vantrel {

// Prints the help or the version to `out` when the arguments (the program's name left out)
// ask for either, and returns the exit status; nothing when the program is to start.
std::optional<int> answerInformationOptions(const std::vector<std::string>& arguments, std::ostream& out);

} // namespace vantrel
