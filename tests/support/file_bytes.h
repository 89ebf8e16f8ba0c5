// The bytes of a file, whatever its size: what tests compare saved files with.
#pragma once

#include "common/file_io.h"

#include <cstdint>
#include <string>

namespace vantrel::testing {

inline std::string fileBytes(const std::string& path) {
    return readFile(path, UINT64_MAX);
}

} // namespace vantrel::testing
