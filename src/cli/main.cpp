// vantrel-cli: see cli/command_line.h.
#include "cli/command_line.h"
#include "cli/standard_streams.h"
#include "common/file_io.h"

int main(int argc, char* argv[]) {
    vantrel::takeClosedStandardDescriptors();
    vantrel::failWritesPastTheFileSizeLimit();
    vantrel::StandardStreams streams;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // The command runs to its end before finish() closes standard output, so a failed close can
    // still replace the command's status.
    return streams.finish(vantrel::runCommandLine(arguments, streams.out(), streams.err()));
}
