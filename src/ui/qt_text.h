// The core speaks UTF-8 std::string; the windows speak QString.
#pragma once

#include <QString>
#include <string_view>

namespace vantrel {

inline QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace vantrel
