#include "common/file_descriptor.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace vantrel {
namespace {

// No single write or read asks for more than this, so that a huge piece never meets a
// system's own limit on one call.
constexpr std::size_t kLargestCall = 16u << 20;

} // namespace

std::string systemReason(int error) {
    return std::strerror(error);
}

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

int FileDescriptor::close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
}

namespace {

// Hands all of `bytes` to `write(data, size, done)`, a write or pwrite of the system's, until
// it took them all; the error number of the first failure, or 0. A write that takes nothing
// is a full disk.
template <typename Write> int writeEvery(std::string_view bytes, Write write) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = write(bytes.data() + done, std::min(bytes.size() - done, kLargestCall), done);
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (written == 0) return ENOSPC;
        done += static_cast<std::size_t>(written);
    }
    return 0;
}

} // namespace

int writeAll(int fd, std::string_view bytes) {
    return writeEvery(
        bytes, [fd](const char* data, std::size_t size, std::size_t) { return ::write(fd, data, size); });
}

int writeAllAt(int fd, std::string_view bytes, std::uint64_t offset) {
    return writeEvery(bytes, [fd, offset](const char* data, std::size_t size, std::size_t done) {
        return ::pwrite(fd, data, size, static_cast<off_t>(offset + done));
    });
}

int readAllAt(int fd, char* into, std::size_t size, std::uint64_t offset) {
    while (size > 0) {
        const ssize_t got = ::pread(fd, into, std::min(size, kLargestCall), static_cast<off_t>(offset));
        if (got < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (got == 0) return EIO;
        into += got;
        offset += static_cast<std::uint64_t>(got);
        size -= static_cast<std::size_t>(got);
    }
    return 0;
}

int syncFolder(const std::string& folder) {
    FileDescriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!handle.isOpen()) return errno;
    return ::fsync(handle.get()) == 0 ? 0 : errno;
}

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace vantrel
