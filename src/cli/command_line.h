// vantrel-cli: the calculator's six computations, the root estimation and the conversion of
// record files to and from CSV, from a terminal and without a display. Every command goes
// through the core functions the windows use.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace vantrel {

// What a run ends with.
enum ExitStatus : int {
    kExitSuccess = 0,
    kExitWarning = 1, // the text the window's "警告" box would show, on `err`
    kExitFailure = 2, // the error box's text, or a usage error with the usage, on `err`
};

// Runs the command the arguments (without the program's name) give, reading what a command
// reads from standard input from `in`, writing its output to `out` and its warnings,
// failures and usage errors to `err`.
int runCommandLine(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
                   std::ostream& err);
// The same with the process's standard input.
int runCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

} // namespace vantrel
