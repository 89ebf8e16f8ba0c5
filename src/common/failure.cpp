#include "common/failure.h"

namespace vantrel {

std::string errorBoxText(const std::string& message) {
    if (message.empty()) return message;
    // Any byte of a multi-byte UTF-8 character is above 0x7F, so looking at the last byte
    // is enough to tell whether the last character sorts after ".".
    const auto last = static_cast<unsigned char>(message.back());
    return last > '.' ? message + "." : message;
}

} // namespace vantrel
