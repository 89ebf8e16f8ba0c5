#include "common/save_journal.h"

#include "common/file_io.h"
#include "common/shown_text.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vantrel {
namespace {

constexpr std::string_view kFirstLine = "Vantrel save journal / Vantrel 保存日志\n";
constexpr std::string_view kExplanation =
    "A save of the file below was cut short; its new contents follow these lines. Vantrel completes "
    "the save the next time it opens or saves the file, and then removes this journal.\n"
    "下面这个文件的保存被中断了，新的内容在这几行之后。Vantrel下次打开或保存这个文件时会完成保存，"
    "然后删除这个日志。\n";
constexpr std::string_view kIdentityKey = "identity: ";
constexpr std::string_view kSizeKey = "size: ";
// The size is written with a fixed number of digits, so that the header keeps its length
// when the size is filled in after the contents.
constexpr int kSizeDigits = 20;
// A header is never longer: a path has at most 4096 bytes, four times that when shown.
constexpr std::size_t kLongestHeader = 64u << 10;
// The contents go into the file in pieces of this size, each reported as progress.
constexpr std::size_t kCopyPiece = 1u << 20;

std::string journalName(const FileIdentity& identity) {
    return "vantrel-journal-" + std::to_string(identity.device) + "-" + std::to_string(identity.inode);
}

bool identityOf(int folder, const char* path, int flags, FileIdentity& identity) {
    struct statx info {};
    if (::statx(folder, path, flags, STATX_INO | STATX_BTIME, &info) != 0) return false;
    identity.device = (std::uint64_t{info.stx_dev_major} << 32) | info.stx_dev_minor;
    identity.inode = info.stx_ino;
    if (info.stx_mask & STATX_BTIME) {
        identity.bornSeconds = info.stx_btime.tv_sec;
        identity.bornNanoseconds = info.stx_btime.tv_nsec;
    }
    return true;
}

std::string identityText(const FileIdentity& identity) {
    return std::to_string(identity.device) + " " + std::to_string(identity.inode) + " " +
           std::to_string(identity.bornSeconds) + " " + std::to_string(identity.bornNanoseconds);
}

// The user's state folder for the program, or "" when there is no home to hold it.
std::string stateFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && state[0] == '/') return std::string(state) + "/vantrel";
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* user = ::getpwuid(::getuid());
        home = user ? user->pw_dir : nullptr;
    }
    if (!home || !*home) return "";
    return std::string(home) + "/.local/state/vantrel";
}

// Makes the folder and those above it, for the owner only; 0 or the error number.
int makeFolders(const std::string& folder) {
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return errno;
        if (slash == std::string::npos) return 0;
    }
}

// Writes `size` bytes of contents from the journal at `from` into the file, cuts the file to
// them and syncs it.
int copyContents(int journal, std::uint64_t from, std::uint64_t size, int file, Progress& progress) {
    std::vector<char> piece(static_cast<std::size_t>(std::min<std::uint64_t>(size, kCopyPiece)));
    for (std::uint64_t done = 0; done < size;) {
        const auto length = static_cast<std::size_t>(std::min<std::uint64_t>(size - done, kCopyPiece));
        if (const int error = readAllAt(journal, piece.data(), length, from + done)) return error;
        if (const int error = writeAllAt(file, {piece.data(), length}, done)) return error;
        done += length;
        progress.reach(done, size);
    }
    if (::ftruncate(file, static_cast<off_t>(size)) != 0) return errno;
    return ::fsync(file) == 0 ? 0 : errno;
}

struct JournalHeader {
    FileIdentity identity;
    std::uint64_t size = 0;
    std::uint64_t headerSize = 0;
};

// Reads the header of the journal; false for anything that is not one.
bool readHeader(int journal, std::uint64_t journalSize, JournalHeader& header) {
    std::string text(static_cast<std::size_t>(std::min<std::uint64_t>(journalSize, kLongestHeader)), '\0');
    if (readAllAt(journal, text.data(), text.size(), 0) != 0) return false;
    const std::size_t end = text.find("\n\n");
    if (!text.starts_with(kFirstLine) || end == std::string::npos) return false;
    text.resize(end + 1);
    header.headerSize = end + 2;
    auto valueOf = [&](std::string_view key) -> std::string_view {
        const std::size_t at = text.find("\n" + std::string(key));
        if (at == std::string::npos) return {};
        const std::size_t begin = at + 1 + key.size();
        return std::string_view(text).substr(begin, text.find('\n', begin) - begin);
    };
    auto number = [](std::string_view& rest, auto& value) {
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (error != std::errc()) return false;
        rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
        if (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        return true;
    };
    std::string_view identity = valueOf(kIdentityKey);
    std::string_view size = valueOf(kSizeKey);
    FileIdentity& id = header.identity;
    return number(identity, id.device) && number(identity, id.inode) && number(identity, id.bornSeconds) &&
           number(identity, id.bornNanoseconds) && identity.empty() && number(size, header.size) &&
           size.empty() && journalSize == header.headerSize + header.size;
}

// Completes the save from the open journal at `journalPath`; true when it did, false for a
// journal of a file that is gone. Throws FileError.
bool completeFrom(const std::string& path, const std::string& target, const FileIdentity& identity,
                  const std::string& journalPath, int journal) {
    auto fail = [&](int error) { throw FileError(path, systemReason(error)); };
    struct stat info {};
    if (::fstat(journal, &info) != 0) fail(errno);
    JournalHeader header;
    if (!S_ISREG(info.st_mode) || !readHeader(journal, static_cast<std::uint64_t>(info.st_size), header))
        throw FileError(path, "Damaged save journal " + printableText(journalPath));
    if (header.identity != identity) {
        // The file that was being saved is gone, and another one got its inode number.
        ::unlink(journalPath.c_str());
        return false;
    }
    FileDescriptor file(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
    if (!file.isOpen()) fail(errno);
    FileIdentity opened;
    if (!identityOf(file.get(), opened) || opened != identity) fail(EAGAIN);
    // A save that is still running holds the file.
    if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) fail(errno == EWOULDBLOCK ? EBUSY : errno);
    if (const int error = copyContents(journal, header.headerSize, header.size, file.get(), noProgress()))
        fail(error);
    if (::unlink(journalPath.c_str()) != 0) fail(errno);
    syncFolder(folderOf(journalPath));
    return true;
}

} // namespace

bool identityOf(int fd, FileIdentity& identity) {
    return identityOf(fd, "", AT_EMPTY_PATH, identity);
}

SaveJournal::SaveJournal(const std::string& path, const std::string& target, int fd) : path_(path) {
    if (!identityOf(fd, identity_)) throw FileError(path, systemReason(errno));
    const std::string name = journalName(identity_);
    folder_ = folderOf(target);
    int error = createTemporaryFile(folder_, name, journal_);
    if (error == EACCES || error == EPERM || error == EROFS) {
        folder_ = stateFolder();
        if (folder_.empty()) throw FileError(path, systemReason(error));
        if (const int made = makeFolders(folder_)) throw FileError(path, systemReason(made));
        removeStaleTemporaryFiles(folder_);
        error = createTemporaryFile(folder_, name, journal_);
    }
    if (error != 0) throw FileError(path, systemReason(error));
    final_ = folder_ + "/." + name;
    const std::string start = header(0);
    headerSize_ = start.size();
    if (const int failed = writeAll(journal_.file.get(), start)) {
        ::unlink(journal_.path.c_str());
        throw FileError(path, systemReason(failed));
    }
}

SaveJournal::~SaveJournal() {
    if (!committed_ && !removed_) ::unlink(journal_.path.c_str());
}

std::string SaveJournal::header(std::uint64_t size) const {
    char digits[kSizeDigits + 1];
    std::snprintf(digits, sizeof digits, "%0*llu", kSizeDigits, static_cast<unsigned long long>(size));
    std::string text(kFirstLine);
    text += kExplanation;
    text += "file: " + printableText(path_) + "\n";
    text += std::string(kIdentityKey) + identityText(identity_) + "\n";
    text += std::string(kSizeKey) + digits + "\n\n";
    return text;
}

int SaveJournal::commit(std::uint64_t size) {
    size_ = size;
    const int fd = journal_.file.get();
    if (const int error = writeAllAt(fd, header(size), 0)) return error;
    if (::fsync(fd) != 0) return errno;
    // The rename is what makes the journal count: before it, a kill leaves the file as it
    // was and a temporary file that the next save removes.
    if (::rename(journal_.path.c_str(), final_.c_str()) != 0) return errno;
    committed_ = true;
    return syncFolder(folder_);
}

int SaveJournal::copyInto(int fd, Progress& progress) {
    return copyContents(journal_.file.get(), headerSize_, size_, fd, progress);
}

void SaveJournal::remove() {
    if (removed_) return;
    ::unlink(committed_ ? final_.c_str() : journal_.path.c_str());
    // A journal that came back after a crash would later complete a save that was undone.
    syncFolder(folder_);
    removed_ = true;
}

void completeInterruptedSave(const std::string& path, const std::string& target) {
    FileIdentity identity;
    // What cannot be looked at is reported by the open or save that follows.
    if (!identityOf(AT_FDCWD, target.c_str(), AT_SYMLINK_NOFOLLOW, identity)) return;
    const std::string name = "/." + journalName(identity);
    for (const std::string& folder : {folderOf(target), stateFolder()}) {
        if (folder.empty()) continue;
        const std::string journalPath = folder + name;
        FileDescriptor journal(::open(journalPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
        if (!journal.isOpen()) {
            if (errno == ENOENT || errno == ENOTDIR) continue;
            throw FileError(path, systemReason(errno));
        }
        if (completeFrom(path, target, identity, journalPath, journal.get())) return;
    }
}

} // namespace vantrel
