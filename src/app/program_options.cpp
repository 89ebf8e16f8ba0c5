/*
 * Looks for a few exact strings among the arguments, writes the matching text to the given stream
 * and turns the stream's state into an exit status, which main returns at once.
 */
#include "app/program_options.h"

#include <algorithm>

namespace vantrel {
namespace {

constexpr const char* kHelp =
    "用法 / Usage: vantrel [-h | --help | --version] [Qt options]\n"
    "\n"
    "Vantrel：乘方与开方的计算器，带乘方记录器、开方记录器和开方估算。\n"
    "Vantrel: a calculator for powers and roots, with two recorders and a root estimation.\n"
    "\n"
    "  -h, --help   显示本帮助后退出 / print this help and exit\n"
    "  --version    显示版本后退出 / print the version and exit\n"
    "\n"
    "其他参数交给 Qt，例如 -style、-platform。不用窗口的计算和文件转换：vantrel-cli --help。\n"
    "Other arguments go to Qt, such as -style and -platform. Calculations and file\n"
    "conversions without windows: vantrel-cli --help.\n";

// Whole arguments are compared, at any position: "-style x --help" matches, "--help=x" does not.
bool given(const std::vector<std::string>& arguments, std::initializer_list<const char*> names) {
    return std::any_of(arguments.begin(), arguments.end(), [&](const std::string& argument) {
        return std::any_of(names.begin(), names.end(), [&](const char* name) { return argument == name; });
    });
}

} // namespace

std::optional<int> answerInformationOptions(const std::vector<std::string>& arguments, std::ostream& out) {
    // Help is tested first, so "--version --help" prints the help alone.
    if (given(arguments, {"-h", "--help"})) {
        out << kHelp;
    } else if (given(arguments, {"--version"})) {
        // The project's version, which the manual page's header names too.
        out << "vantrel " VANTREL_VERSION "\n";
    } else {
        return std::nullopt;
    }
    // Flushing before the test lets a failed write of buffered text show in the stream's state and
    // give 1.
    out.flush();
    return out ? 0 : 1;
}

} // namespace vantrel
