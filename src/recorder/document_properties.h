// The four document properties of a recorder: shown in its title line and intro panel,
// edited in the properties dialog, saved to and read from record files.
#pragma once

#include <string>

namespace vantrel {

struct DocumentProperties {
    std::string title, subject, author, intro;

    bool operator==(const DocumentProperties&) const = default;
};

} // namespace vantrel
