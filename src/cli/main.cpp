// vantrel-cli: see cli/command_line.h.
#include "cli/command_line.h"

#include <iostream>

int main(int argc, char* argv[]) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return vantrel::runCommandLine(arguments, std::cout, std::cerr);
}
