#include "common/file_io.h"

#include "common/failure.h"
#include "common/file_descriptor.h"
#include "common/huge_pages.h"
#include "common/save_journal.h"
#include "common/shown_text.h"
#include "common/temporary_files.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace vantrel {
namespace {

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

// Large files are read and written in pieces of this size, each reported as progress.
constexpr std::size_t kPiece = 16u << 20;

// Writes the pieces handed to it on a thread of its own, so that a save makes the next piece
// of a large file while this one goes to the system: on a machine with two cores or more,
// the copy into the system's cache costs no time of the save's own.
class BackgroundWriter {
  public:
    // Writes at the file's current offset, which is `start`.
    explicit BackgroundWriter(int fd, off_t start = 0)
        : fd_(fd), written_(start), thread_([this] { writePieces(); }) {}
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
    off_t written_;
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

// Hands the pieces of `contents` to `writer`, counting them: a save of more than `limit`
// bytes is refused with FileTooLarge before its file is touched. Returns the bytes written.
std::uint64_t writeContents(const std::string& path, BackgroundWriter& writer, const FileContents& contents,
                            std::uint64_t limit) {
    auto fail = [&](int error) { throw FileError(path, systemReason(error)); };
    std::uint64_t size = 0;
    contents([&](std::string_view piece) {
        size += piece.size();
        if (size > limit) throw FileTooLarge(path, size, limit);
        if (const int error = writer.write(piece)) fail(error);
    });
    if (const int error = writer.finish()) fail(error);
    return size;
}

// Puts the old bytes back into a file that was partly rewritten; 0 or the error number.
int putBack(int fd, std::string_view old) {
    if (const int error = writeAllAt(fd, old, 0)) return error;
    if (::ftruncate(fd, static_cast<off_t>(old.size())) != 0) return errno;
    return ::fsync(fd) == 0 ? 0 : errno;
}

// A save decided on before its contents are made: through a temporary file renamed over the
// file, or, where that cannot work, in place through a journal.
class PlannedSave {
  public:
    // Follows links, completes a save that a kill cut short, removes the temporary files of
    // killed saves from the folder, and makes this save's temporary file where it can.
    explicit PlannedSave(const std::string& path);
    // Removes the temporary file of a save that failed, was cancelled or never wrote: the
    // file itself was never touched.
    ~PlannedSave();
    PlannedSave(const PlannedSave&) = delete;
    PlannedSave& operator=(const PlannedSave&) = delete;

    bool inPlace() const { return inPlace_; }
    // Writes the contents; `copying` hears how far an in-place rewrite of the file has come.
    void write(const FileContents& contents, std::uint64_t limit, Progress& copying);

  private:
    void writeThroughTemporary(const FileContents& contents, std::uint64_t limit);
    void writeInPlace(const FileContents& contents, std::uint64_t limit, Progress& copying);

    std::string path_;
    std::string target_;
    std::optional<struct stat> existing_;
    TemporaryFile temporary_;
    bool inPlace_ = false;
    bool renamed_ = false;
};

PlannedSave::~PlannedSave() {
    if (!temporary_.path.empty() && !renamed_) ::unlink(temporary_.path.c_str());
}

PlannedSave::PlannedSave(const std::string& path) : path_(path), target_(followLinks(path)) {
    completeInterruptedSave(path, target_);
    struct stat existing {};
    if (::lstat(target_.c_str(), &existing) == 0) {
        if (!S_ISREG(existing.st_mode)) throw FileError(path, notAFile(existing.st_mode));
        // A read-only file stays as it is, even where the folder would allow replacing it
        // (and even for root, who could write it anyway).
        if (::access(target_.c_str(), W_OK) != 0 || (existing.st_mode & 0222) == 0)
            throw FileError(path, systemReason(EACCES));
        existing_ = existing;
    } else if (errno != ENOENT) {
        throw FileError(path, systemReason(errno));
    }
    const std::string folder = folderOf(target_);
    removeStaleTemporaryFiles(folder);
    // Other hard links would go on showing the old file after a rename.
    if (existing_ && existing_->st_nlink > 1) {
        inPlace_ = true;
        return;
    }
    if (const int error = createTemporaryFile(folder, nameOf(target_), temporary_)) {
        if (!existing_ || (error != EACCES && error != EPERM && error != EROFS))
            throw FileError(path, systemReason(error));
        // A folder that takes no new file may still hold a file that can be written.
        inPlace_ = true;
    }
}

void PlannedSave::write(const FileContents& contents, std::uint64_t limit, Progress& copying) {
    if (inPlace_)
        writeInPlace(contents, limit, copying);
    else
        writeThroughTemporary(contents, limit);
}

void PlannedSave::writeThroughTemporary(const FileContents& contents, std::uint64_t limit) {
    auto fail = [&](int error) { throw FileError(path_, systemReason(error)); };
    const int fd = temporary_.file.get();
    {
        BackgroundWriter writer(fd);
        writeContents(path_, writer, contents, limit);
    }
    if (::fchmod(fd, existing_ ? existing_->st_mode & 07777 : newFileMode()) != 0) fail(errno);
    // The owner stays where the process may keep it; elsewhere the file becomes the saver's,
    // as any new file would.
    if (existing_ && ::fchown(fd, existing_->st_uid, existing_->st_gid) != 0 && errno != EPERM) fail(errno);
    if (::fsync(fd) != 0) fail(errno);
    if (const int error = temporary_.file.close()) fail(error);
    if (::rename(temporary_.path.c_str(), target_.c_str()) != 0) fail(errno);
    renamed_ = true;
}

void PlannedSave::writeInPlace(const FileContents& contents, std::uint64_t limit, Progress& copying) {
    auto fail = [&](int error) { throw FileError(path_, systemReason(error)); };
    FileDescriptor file(::open(target_.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
    if (!file.isOpen()) fail(errno);
    struct stat opened {};
    if (::fstat(file.get(), &opened) != 0) fail(errno);
    // Another file put in its place meanwhile is not this save's to write.
    if (opened.st_dev != existing_->st_dev || opened.st_ino != existing_->st_ino || !S_ISREG(opened.st_mode))
        fail(EAGAIN);
    // Held until the save ends, so that no other save of the program's, and no completion
    // of this one by another process, writes the file meanwhile.
    if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) fail(errno == EWOULDBLOCK ? EBUSY : errno);
    // The old bytes, to put back should the rewrite fail where it can be caught.
    std::string old(static_cast<std::size_t>(opened.st_size), '\0');
    if (const int error = readAllAt(file.get(), old.data(), old.size(), 0)) fail(error);

    SaveJournal journal(path_, target_, file.get());
    std::uint64_t size = 0;
    {
        BackgroundWriter writer(journal.contentsFd(), static_cast<off_t>(journal.contentsStart()));
        size = writeContents(path_, writer, contents, limit);
    }
    if (const int error = journal.commit(size)) fail(error);
    int error = 0;
    try {
        error = journal.copyInto(file.get(), copying);
    } catch (...) {
        if (putBack(file.get(), old) == 0) journal.remove();
        throw;
    }
    if (error != 0) {
        // Undone, the journal goes; where even that fails, it stays, and the next open
        // completes the save rather than read a torn file.
        if (putBack(file.get(), old) == 0) journal.remove();
        fail(error);
    }
    journal.remove();
}

// The contents of `bytes`, in pieces, each reported to `progress`.
FileContents piecesOf(std::string_view bytes, Progress& progress) {
    return [bytes, &progress](const std::function<void(std::string_view)>& write) {
        for (std::size_t at = 0; at < bytes.size(); at += kPiece) {
            write(bytes.substr(at, kPiece));
            progress.reach(std::min(bytes.size(), at + kPiece), bytes.size());
        }
    };
}

} // namespace

FileReader::FileReader(const std::string& path, std::uint64_t limit) : path_(path), limit_(limit) {
    // A file that a killed save left torn is made whole before anything of it is read.
    completeInterruptedSave(path, followLinks(path));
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

void replaceFile(const std::string& path, const FileContents& contents, std::uint64_t limit) {
    PlannedSave(path).write(contents, limit, noProgress());
}

void replaceFile(const std::string& path, std::string_view bytes, Progress& progress) {
    PlannedSave save(path);
    if (!save.inPlace()) return save.write(piecesOf(bytes, progress), kNoSizeLimit, noProgress());
    // In place, the journal is written first and then the file.
    ProgressStage journal(progress, 0.0, 0.5);
    ProgressStage file(progress, 0.5, 1.0);
    save.write(piecesOf(bytes, journal), kNoSizeLimit, file);
}

void createFile(const std::string& path, std::string_view bytes, Progress& progress) {
    try {
        replaceFile(path, bytes, progress);
    } catch (const FileError& error) {
        throw Failure(cannotCreateFile(path, error.reason()));
    }
}

std::string cannotOpenFile(const std::string& path, const std::string& reason) {
    return "Cannot open file \"" + printableText(path) + "\". " + reason;
}

std::string cannotCreateFile(const std::string& path, const std::string& reason) {
    return "Cannot create file \"" + printableText(path) + "\". " + reason;
}

void failWritesPastTheFileSizeLimit() {
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace vantrel
