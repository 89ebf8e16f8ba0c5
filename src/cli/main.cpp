// vantrel-cli: see cli/command_line.h.
#include "cli/command_line.h"
#include "cli/standard_streams.h"

// Closed descriptors are taken before the streams use them; finish closes standard output and may
// still turn success into failure.
int main(int argc, char* argv[]) {
    vantrel::takeClosedStandardDescriptors();
    vantrel::StandardStreams streams;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return streams.finish(vantrel::runCommandLine(arguments, streams.out(), streams.err()));
}
