#include "common/file_io.h"

#include "common/failure.h"
#include "common/huge_pages.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrel {
namespace {

std::string systemReason(int error) {
    return std::strerror(error);
}

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, so that a failing close can be reported.
    int close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

  private:
    int fd_;
};

mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

std::string readWholeFile(const std::string& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) throw FileError(path, systemReason(errno));
    struct stat info {};
    if (::fstat(file.get(), &info) == 0 && S_ISDIR(info.st_mode)) throw FileError(path, systemReason(EISDIR));
    // Read straight into a string of the file's size: a large record file is not copied
    // twice. A file that grows meanwhile (or reports no size) goes on through a small buffer.
    const std::size_t expected = info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0;
    std::string contents;
    contents.reserve(expected);
    adviseHugePages(contents.data(), expected);
    contents.resize(expected);
    std::size_t filled = 0;
    char spill[1 << 16];
    for (;;) {
        const bool inPlace = filled < contents.size();
        const ssize_t got = inPlace ? ::read(file.get(), contents.data() + filled, contents.size() - filled)
                                    : ::read(file.get(), spill, sizeof spill);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw FileError(path, systemReason(errno));
        }
        if (got == 0) break;
        if (inPlace) {
            filled += static_cast<std::size_t>(got);
        } else {
            contents.append(spill, static_cast<std::size_t>(got));
            filled = contents.size();
        }
    }
    contents.resize(filled);
    return contents;
}

void writeFileAtomically(const std::string& path, std::string_view bytes) {
    // Keep the permissions of a file being replaced; a new file gets the usual ones.
    mode_t mode = newFileMode();
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode)) throw FileError(path, systemReason(EISDIR));
        mode = existing.st_mode & 07777;
        // A read-only file stays as it is, even where the folder would allow replacing it
        // (and even for root, who could write it anyway).
        if (::access(path.c_str(), W_OK) != 0 || (mode & 0222) == 0)
            throw FileError(path, systemReason(EACCES));
    }

    std::string temporary = folderOf(path) + "/.vantrel-XXXXXX";
    FileDescriptor file(::mkstemp(temporary.data()));
    if (file.get() < 0) throw FileError(path, systemReason(errno));

    auto fail = [&](int error) {
        ::unlink(temporary.c_str());
        throw FileError(path, systemReason(error));
    };
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(file.get(), data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            fail(errno);
        }
        if (written == 0) fail(ENOSPC);
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (::fchmod(file.get(), mode) != 0) fail(errno);
    if (::fsync(file.get()) != 0) fail(errno);
    if (file.close() != 0) fail(errno);
    if (::rename(temporary.c_str(), path.c_str()) != 0) fail(errno);
}

void createFile(const std::string& path, std::string_view bytes) {
    try {
        writeFileAtomically(path, bytes);
    } catch (const FileError& error) {
        throw Failure("Cannot create file \"" + path + "\". " + error.reason());
    }
}

} // namespace vantrel
