// Results file reading from any bytes: the lines hold no line ends, and once read, lines
// survive saving and reading again unchanged and in the same number.
#include "estimation/results_file.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const vantrel::ResultLines lines = vantrel::resultsFileLines(bytes);
    for (const std::string& line : lines)
        if (line.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) std::abort();

    // Characters that GBK cannot hold (U+FFFD among them) are saved as "?", so the first
    // round trip may change texts but never the number of lines; the second changes nothing.
    const vantrel::ResultLines once = vantrel::resultsFileLines(vantrel::resultsFileBytes(lines));
    if (once.size() != lines.size()) std::abort();
    const vantrel::ResultLines twice = vantrel::resultsFileLines(vantrel::resultsFileBytes(once));
    if (twice != once) std::abort();
    return 0;
}
