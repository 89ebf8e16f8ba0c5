// The squeeze estimation from any three field texts (the input split at its first two line
// feeds): it may refuse or fail, but never crash, and a report it gives has the report's shape.
#include "common/failure.h"
#include "estimation/squeeze_estimation.h"

#include <cstdlib>
#include <string_view>

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

std::string_view field(std::string_view& rest) {
    const std::size_t end = rest.find('\n');
    const std::string_view text = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    vantrel::EstimationFields fields;
    fields.radicand = field(rest);
    fields.index = field(rest);
    fields.bound = rest;
    try {
        const std::vector<std::string> lines = vantrel::estimateRoot(fields);
        // Separator, heading, and at least a first line, one step and an end line.
        check(lines.size() >= 5);
        check(lines[0] == std::string(50, '*'));
        check(lines[1].size() >= 2 && lines[1].compare(lines[1].size() - 2, 2, ".\n") == 0);
        for (std::size_t i = 2; i < lines.size(); ++i)
            check(lines[i].find_first_of("\r\n") == std::string::npos);
    } catch (const vantrel::Warning&) {
    } catch (const vantrel::Failure&) {
    }
    return 0;
}
