// Reading and replacing the program's own files. Only regular files are read or replaced:
// a named pipe, a device, a socket or a folder chosen by mistake or malice is refused at once,
// without waiting on it and without touching it.
#pragma once

#include "common/progress.h"

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vantrel {

// A file operation the system refused; reason() is the system's wording, such as
// "Permission denied" or "No space left on device", or what the path names instead of a
// file, such as "Is a named pipe".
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

// A file larger than a read allows; refused before anything of it is read.
class FileTooLarge : public std::runtime_error {
  public:
    FileTooLarge(const std::string& path, std::uint64_t size, std::uint64_t limit)
        : std::runtime_error(path + ": too large"), size_(size), limit_(limit) {}
    std::uint64_t size() const { return size_; }
    std::uint64_t limit() const { return limit_; }

  private:
    std::uint64_t size_;
    std::uint64_t limit_;
};

// A regular file read piece by piece, for a file too large to hold twice: opened with the
// checks readFile makes, once a save of it that a kill cut short is completed.
class FileReader {
  public:
    // Throws FileTooLarge for a file of more than `limit` bytes and FileError when it cannot be
    // opened or is no regular file.
    FileReader(const std::string& path, std::uint64_t limit);
    ~FileReader();
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    // The file's size when it was opened.
    std::uint64_t size() const { return size_; }
    std::uint64_t bytesRead() const { return read_; }
    // Reads up to `room` bytes into `into`; 0 at the file's end. Throws FileError, and
    // FileTooLarge once a file growing meanwhile passes the limit.
    std::size_t read(char* into, std::size_t room);
    // Reads again from the file's start.
    void rewind();

  private:
    std::string path_;
    int fd_ = -1;
    std::uint64_t size_ = 0;
    std::uint64_t limit_ = 0;
    std::uint64_t read_ = 0;
};

// Reads the whole regular file at `path` (its bytes, as the system names it), after
// completing a save of it that a kill cut short (see common/save_journal.h). Throws
// FileTooLarge for a file of more than `limit` bytes and FileError when it cannot be opened
// or read or is no regular file. Reports the bytes read to `progress`, which may cancel.
std::string readFile(const std::string& path, std::uint64_t limit, Progress& progress = noProgress());

// No limit on the size of what a save writes.
inline constexpr std::uint64_t kNoSizeLimit = UINT64_MAX;

// Makes `bytes` the contents of the file at `path`. A symbolic link is followed to the file
// it names, which keeps its place, permissions and, where the process may, its owner. The
// file is replaced all at once through a temporary file in its own folder (see
// common/temporary_files.h); where that cannot work (the file has other hard links, or its
// folder cannot be written) it is rewritten in place through a journal (see
// common/save_journal.h), every write checked, and on failure its old bytes are put back.
// Throws FileError, the file as it was, on any failure, and for anything but a regular file.
// Reports the bytes written to `progress`; a cancelled save leaves the file as it was.
//
// Before anything else, a save that a kill cut short is completed, and the temporary files
// of killed saves are removed from the file's folder.
void replaceFile(const std::string& path, std::string_view bytes, Progress& progress = noProgress());

// Hands the new contents of a file on piece by piece, each piece to `write`.
using FileContents = std::function<void(const std::function<void(std::string_view piece)>& write)>;

// replaceFile for contents made while they are written, so that a large file is never held
// whole: `contents` is called once, and reports its own progress. Contents of more than
// `limit` bytes are refused with FileTooLarge, the file as it was.
void replaceFile(const std::string& path, const FileContents& contents, std::uint64_t limit = kNoSizeLimit);

// replaceFile for a file the user chose to save to: a refusal ends the command with
// Failure(cannotCreateFile(path, reason)).
void createFile(const std::string& path, std::string_view bytes, Progress& progress = noProgress());

// The messages of a file that cannot be opened or created, with the system's reason:
// "Cannot open file "<path>". <reason>", "Cannot create file "<path>". <reason>". A path
// is shown with its control characters written out.
// Makes a write past the process's file size limit (ulimit -f) fail with "File too large",
// which every save reports and cleans up after, rather than end the process by SIGXFSZ with
// its temporary file left behind. The programs call it once at start.
void failWritesPastTheFileSizeLimit();

std::string cannotOpenFile(const std::string& path, const std::string& reason);
std::string cannotCreateFile(const std::string& path, const std::string& reason);

} // namespace vantrel
