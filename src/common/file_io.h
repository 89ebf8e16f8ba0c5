// Whole-file reading and safe writing for the program's own files.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace vantrel {

// A file operation the system refused; reason() is the system's wording, such as
// "Permission denied" or "No space left on device".
class FileError : public std::runtime_error {
  public:
    FileError(const std::string& path, const std::string& reason)
        : std::runtime_error(path + ": " + reason), path_(path), reason_(reason) {}
    const std::string& path() const { return path_; }
    const std::string& reason() const { return reason_; }

  private:
    std::string path_;
    std::string reason_;
};

// Reads the whole file. Throws FileError when it cannot be opened or read.
std::string readWholeFile(const std::string& path);

// Replaces the file's contents all at once: the bytes go to a temporary file in the same
// folder, every write checked and flushed to disk, which is then renamed over the target.
// On any failure the temporary file is removed, the target is untouched and FileError is thrown.
void writeFileAtomically(const std::string& path, std::string_view bytes);

// writeFileAtomically for a file the user chose to save to: a refusal ends the command with
// Failure("Cannot create file "<path>". <reason>").
void createFile(const std::string& path, std::string_view bytes);

} // namespace vantrel
