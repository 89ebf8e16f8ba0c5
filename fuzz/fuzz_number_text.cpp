// Number reading, integer reading and the general number format: no input may crash them,
// and every number the format writes must read back to the same text.
#include "common/failure.h"
#include "common/number_text.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        (void)vantrel::readInteger(text);
    } catch (const vantrel::Failure&) {
    }
    try {
        const double value = vantrel::readDouble(text);
        const std::string written = vantrel::formatNumber(value);
        const std::string again = vantrel::formatNumber(vantrel::readDouble(written));
        if (written != again) std::abort();
    } catch (const vantrel::Failure&) {
    }
    return 0;
}
