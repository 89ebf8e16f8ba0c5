// The small pieces every file operation of the program is made of: an open file that closes
// itself, a write that checks every byte, the system's wording of a failure, and the parts of
// a path. file_io, the save journal and the temporary files share them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vantrel {

// The system's wording of an error number, such as "No space left on device".
std::string systemReason(int error);

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    ~FileDescriptor();
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }
    // Closes now, so that a failing close can be reported: 0, or the error number.
    int close();

  private:
    int fd_;
};

// Writes all of `bytes` at the file's current offset; the error number of the first failure,
// or 0. A write that takes nothing is a full disk.
int writeAll(int fd, std::string_view bytes);

// Writes all of `bytes` at `offset`, as writeAll does.
int writeAllAt(int fd, std::string_view bytes, std::uint64_t offset);

// Reads exactly `size` bytes from `offset` into `into`; the error number of a failure, EIO
// for a file that ends too soon, or 0.
int readAllAt(int fd, char* into, std::size_t size, std::uint64_t offset);

// Puts the names in a folder on disk, after a file in it was renamed or removed; 0 or the
// error number.
int syncFolder(const std::string& folder);

// The folder part of a path ("." for a bare name) and its last component.
std::string folderOf(const std::string& path);
std::string nameOf(const std::string& path);

} // namespace vantrel
