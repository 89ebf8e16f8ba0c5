// The core speaks UTF-8 std::string; the windows speak QString.
#pragma once

#include <QFile>
#include <QString>
#include <string>
#include <string_view>

namespace vantrel {

inline QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A path from a file dialog as the bytes the system knows it by.
inline std::string systemPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

} // namespace vantrel
