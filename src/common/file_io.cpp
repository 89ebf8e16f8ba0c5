#include "common/file_io.h"

#include "common/failure.h"
#include "common/huge_pages.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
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

// What a path names instead of a regular file, as the reason a file operation gives.
std::string notAFile(mode_t mode) {
    if (S_ISDIR(mode)) return systemReason(EISDIR);
    if (S_ISFIFO(mode)) return "Is a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "Is a device";
    if (S_ISSOCK(mode)) return "Is a socket";
    return "Is not a regular file";
}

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

// Large files are read and written in pieces of this size, each reported as progress.
constexpr std::size_t kPiece = 16u << 20;

// Writes all of `bytes` at the file's current offset; the error number of the first failure,
// or 0. A write that takes nothing is a full disk.
int writeAll(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, std::min(left, kPiece));
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (written == 0) return ENOSPC;
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return 0;
}

// Writes the pieces handed to it on a thread of its own, so that a save makes the next piece
// of a large file while this one goes to the system: on a machine with two cores or more,
// the copy into the system's cache costs no time of the save's own.
class BackgroundWriter {
  public:
    explicit BackgroundWriter(int fd) : fd_(fd), thread_([this] { writePieces(); }) {}
    ~BackgroundWriter() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // Takes a copy of the piece; the error number of a failed write of an earlier piece, or 0.
    int write(std::string_view piece) {
        filling_ += piece;
        return filling_.size() >= kPiece ? handOver() : 0;
    }
    // Writes what is left and waits for it; the error number of the first failure, or 0.
    int finish() {
        if (const int error = handOver()) return error;
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !busy_; });
        return error_;
    }

  private:
    int handOver() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !busy_; });
        if (error_ != 0) return error_;
        std::swap(filling_, writing_);
        busy_ = true;
        lock.unlock();
        changed_.notify_all();
        return 0;
    }

    void writePieces() {
        for (;;) {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return busy_ || stopping_; });
            if (!busy_) return;
            lock.unlock();
            const int error = writeAll(fd_, writing_);
            // The system starts putting this piece on disk now, while the next is made, so
            // that the final fsync waits for little more than the last piece.
            if (error == 0)
                ::sync_file_range(fd_, written_, static_cast<off_t>(writing_.size()), SYNC_FILE_RANGE_WRITE);
            written_ += static_cast<off_t>(writing_.size());
            writing_.clear();
            lock.lock();
            if (error_ == 0) error_ = error;
            busy_ = false;
            lock.unlock();
            changed_.notify_all();
        }
    }

    const int fd_;
    // Bytes written so far, by the thread.
    off_t written_ = 0;
    std::string filling_;
    // Written by the thread while busy_.
    std::string writing_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool busy_ = false;
    bool stopping_ = false;
    int error_ = 0;
    std::thread thread_;
};

// The path with every symbolic link on its last component followed, so that a save through
// a link writes the file it names. A link that names nothing yet gives the path of the file
// it would name.
std::string followLinks(const std::string& path) {
    std::string current = path;
    // The system's own limit on links followed in one lookup.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
        if (length < 0) throw FileError(path, systemReason(errno));
        target.resize(static_cast<std::size_t>(length));
        current = target.front() == '/' ? target : folderOf(current) + "/" + target;
    }
    throw FileError(path, systemReason(ELOOP));
}

// Replaces the file through a temporary file in its folder, renamed over it. Returns false,
// leaving everything as it was, when the folder does not let a file be created.
bool replaceThroughTemporary(const std::string& path, const std::string& target, const struct stat* existing,
                             const FileContents& contents) {
    std::string temporary = folderOf(target) + "/.vantrel-XXXXXX";
    FileDescriptor file(::mkstemp(temporary.data()));
    if (file.get() < 0) {
        if (existing && (errno == EACCES || errno == EPERM || errno == EROFS)) return false;
        throw FileError(path, systemReason(errno));
    }
    auto fail = [&](int error) { throw FileError(path, systemReason(error)); };
    try {
        {
            BackgroundWriter writer(file.get());
            contents([&](std::string_view piece) {
                if (const int error = writer.write(piece)) fail(error);
            });
            if (const int error = writer.finish()) fail(error);
        }
        if (::fchmod(file.get(), existing ? existing->st_mode & 07777 : newFileMode()) != 0) fail(errno);
        // The owner stays where the process may keep it; elsewhere the file becomes the
        // saver's, as any new file would.
        if (existing && ::fchown(file.get(), existing->st_uid, existing->st_gid) != 0 && errno != EPERM)
            fail(errno);
        if (::fsync(file.get()) != 0) fail(errno);
        if (file.close() != 0) fail(errno);
        if (::rename(temporary.c_str(), target.c_str()) != 0) fail(errno);
    } catch (...) {
        // Failed, cancelled or refused by whatever made the contents: the file itself was
        // never touched.
        ::unlink(temporary.c_str());
        throw;
    }
    return true;
}

// Rewrites the file where it is, for a file whose other names must keep seeing it or whose
// folder takes no new file. On failure the old bytes go back.
void replaceInPlace(const std::string& path, const std::string& target, const struct stat& existing,
                    std::string_view bytes) {
    const std::string old = readFile(target, static_cast<std::uint64_t>(existing.st_size));
    FileDescriptor file(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (file.get() < 0) throw FileError(path, systemReason(errno));
    struct stat opened {};
    if (::fstat(file.get(), &opened) != 0) throw FileError(path, systemReason(errno));
    // Another file put in its place meanwhile is not this save's to write.
    if (opened.st_dev != existing.st_dev || opened.st_ino != existing.st_ino || !S_ISREG(opened.st_mode))
        throw FileError(path, systemReason(EAGAIN));
    auto rewrite = [&](std::string_view contents) {
        if (::lseek(file.get(), 0, SEEK_SET) != 0) return errno;
        if (const int error = writeAll(file.get(), contents)) return error;
        if (::ftruncate(file.get(), static_cast<off_t>(contents.size())) != 0) return errno;
        return ::fsync(file.get()) == 0 ? 0 : errno;
    };
    if (const int error = rewrite(bytes)) {
        rewrite(old);
        throw FileError(path, systemReason(error));
    }
}

} // namespace

FileReader::FileReader(const std::string& path, std::uint64_t limit) : path_(path), limit_(limit) {
    // What the path names is looked at before it is opened: opening a named pipe waits for a
    // writer, and opening a device can have effects of its own.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) throw FileError(path, systemReason(errno));
    if (!S_ISREG(info.st_mode)) throw FileError(path, notAFile(info.st_mode));
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd_ < 0) throw FileError(path, systemReason(errno));
    // The destructor does not run for a constructor that throws.
    auto refuse = [&](const std::string& reason) {
        ::close(fd_);
        throw FileError(path, reason);
    };
    if (::fstat(fd_, &info) != 0) refuse(systemReason(errno));
    if (!S_ISREG(info.st_mode)) refuse(notAFile(info.st_mode));
    size_ = static_cast<std::uint64_t>(info.st_size);
    if (size_ > limit) {
        ::close(fd_);
        throw FileTooLarge(path, size_, limit);
    }
}

FileReader::~FileReader() {
    ::close(fd_);
}

std::size_t FileReader::read(char* into, std::size_t room) {
    for (;;) {
        const ssize_t got = ::read(fd_, into, room);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw FileError(path_, systemReason(errno));
        }
        read_ += static_cast<std::uint64_t>(got);
        if (read_ > limit_) throw FileTooLarge(path_, read_, limit_);
        return static_cast<std::size_t>(got);
    }
}

void FileReader::rewind() {
    if (::lseek(fd_, 0, SEEK_SET) != 0) throw FileError(path_, systemReason(errno));
    read_ = 0;
}

std::string readFile(const std::string& path, std::uint64_t limit, Progress& progress) {
    FileReader file(path, limit);
    // Read straight into a string of the file's size: a large record file is not copied
    // twice. The string grows piece by piece as the pieces are read, so that each new page is
    // touched once, by the read, and the progress moves from the start. A file that grows
    // meanwhile goes on through a small buffer, up to the limit.
    const auto expected = static_cast<std::size_t>(file.size());
    std::string contents;
    contents.reserve(expected);
    adviseHugePages(contents.data(), expected);
    std::size_t filled = 0;
    char spill[1 << 16];
    for (;;) {
        const bool inPlace = filled < expected;
        if (inPlace && contents.size() == filled) contents.resize(std::min(expected, filled + kPiece));
        const std::size_t got = inPlace ? file.read(contents.data() + filled, contents.size() - filled)
                                        : file.read(spill, sizeof spill);
        if (got == 0) break;
        if (inPlace) {
            filled += got;
            progress.reach(filled, expected);
        } else {
            contents.append(spill, got);
            filled = contents.size();
        }
    }
    contents.resize(filled);
    return contents;
}

void replaceFile(const std::string& path, const FileContents& contents) {
    const std::string target = followLinks(path);
    struct stat existing {};
    if (::lstat(target.c_str(), &existing) != 0) {
        if (errno != ENOENT) throw FileError(path, systemReason(errno));
        replaceThroughTemporary(path, target, nullptr, contents);
        return;
    }
    if (!S_ISREG(existing.st_mode)) throw FileError(path, notAFile(existing.st_mode));
    // A read-only file stays as it is, even where the folder would allow replacing it (and
    // even for root, who could write it anyway).
    if (::access(target.c_str(), W_OK) != 0 || (existing.st_mode & 0222) == 0)
        throw FileError(path, systemReason(EACCES));
    // Other hard links would go on showing the old file after a rename.
    if (existing.st_nlink > 1 || !replaceThroughTemporary(path, target, &existing, contents)) {
        // Gathered whole before the file is touched, so that a cancel or a failure while the
        // contents are made leaves it as it was.
        std::string bytes;
        contents([&](std::string_view piece) { bytes += piece; });
        replaceInPlace(path, target, existing, bytes);
    }
}

void replaceFile(const std::string& path, std::string_view bytes, Progress& progress) {
    replaceFile(path, [&](const std::function<void(std::string_view)>& write) {
        for (std::size_t at = 0; at < bytes.size(); at += kPiece) {
            write(bytes.substr(at, kPiece));
            progress.reach(std::min(bytes.size(), at + kPiece), bytes.size());
        }
    });
}

void createFile(const std::string& path, std::string_view bytes, Progress& progress) {
    try {
        replaceFile(path, bytes, progress);
    } catch (const FileError& error) {
        throw Failure("Cannot create file \"" + path + "\". " + error.reason());
    }
}

} // namespace vantrel
