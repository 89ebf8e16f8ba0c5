// Results file reading from any bytes: the lines hold no line ends, and once read, lines
// survive saving and reading again unchanged and in the same number. What a save would lose
// to GBK is found exactly when the save changes the text.
#include "estimation/results_file.h"

#include <cstdlib>
#include <string_view>

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const vantrel::ResultText lines = vantrel::resultsFileLines(bytes);
    for (const std::string_view line : lines)
        check(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos);

    // Characters that GBK cannot hold (U+FFFD among them) are saved as "?", so the first
    // round trip may change texts but never the number of lines; the second changes nothing.
    const vantrel::ResultsFileContents saved = vantrel::resultsFileContents(lines);
    check(saved.bytes == vantrel::resultsFileBytes(lines));
    const vantrel::ResultText once = vantrel::resultsFileLines(saved.bytes);
    check(once.size() == lines.size());
    check(saved.loss.has_value() == (once != lines));
    if (saved.loss) check(!saved.loss->characters.empty());
    const vantrel::ResultsFileContents again = vantrel::resultsFileContents(once);
    check(!again.loss);
    check(vantrel::resultsFileLines(again.bytes) == once);
    return 0;
}
