// The temporary files of saves. A save writes the new file beside the old one and renames it
// over the old one when it is complete; a save that is killed leaves it behind. So each one
// is named for the file it was to become, ".<name>.vantrel-tmp-XXXXXX", which tells a user
// who sees one whose it is and that it may go, and is locked for as long as its save runs,
// which tells a later save that it is no longer in use.
#pragma once

#include "common/file_descriptor.h"

#include <string>
#include <string_view>

namespace vantrel {

struct TemporaryFile {
    FileDescriptor file;
    std::string path;
};

// Creates a new, empty temporary file (readable and writable by its owner only) in `folder`
// for the file named `forName`, and locks it. Returns 0, or the error number of the failure.
int createTemporaryFile(const std::string& folder, std::string_view forName, TemporaryFile& made);

// True for the names createTemporaryFile gives, and for the ".vantrel-XXXXXX" of earlier
// versions.
bool isTemporaryFileName(std::string_view name);

// A temporary file is removed once it is this old and no save holds it.
inline constexpr int kStaleTemporarySeconds = 60;

// Removes the temporary files in `folder` that killed saves left: those with such a name,
// last written more than a minute ago, and not locked by a running save. Anything that
// cannot be looked at or removed is left as it is.
void removeStaleTemporaryFiles(const std::string& folder);

} // namespace vantrel
