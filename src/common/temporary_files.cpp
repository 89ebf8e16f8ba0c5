/*
 * Makes the locked temporary files that saves write to, and sweeps a folder for those that killed
 * saves left. Name and lock work together: the sweep takes up only entries whose name fits, then
 * checks type, age, lock and identity before it unlinks one. The lock lasts as long as the
 * descriptor handed to the caller, who must also rename or remove the file.
 */
#include "common/temporary_files.h"

#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrel {
namespace {

constexpr std::string_view kMark = ".vantrel-tmp-";
constexpr std::string_view kEarlierPrefix = ".vantrel-";
constexpr std::size_t kRandomLetters = 6;
// Room for the dot, the mark and the letters within a name of at most 255 bytes.
constexpr std::size_t kLongestOwnName = 200;

bool isRandomLetters(std::string_view letters) {
    if (letters.size() != kRandomLetters) return false;
    for (const char c : letters)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

// The file's name cut to what fits, never within a UTF-8 character.
std::string_view fittingName(std::string_view name) {
    if (name.size() <= kLongestOwnName) return name;
    // name[end] is the first byte dropped; while it is a continuation byte the cut moves back. A
    // three-byte character at bytes 199 to 201 gives a cut at 199.
    std::size_t end = kLongestOwnName;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
        --end;
    return name.substr(0, end);
}

// Removes the entry `name` of the open folder when it is a stale temporary file.
void removeIfStale(int folder, const char* name, std::time_t now) {
    struct stat seen {};
    if (::fstatat(folder, name, &seen, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(seen.st_mode)) return;
    // A modification time in the future gives a negative age, so such a file stays.
    if (now - seen.st_mtime < kStaleTemporarySeconds) return;
    // The entry may have changed since fstatat: O_NOFOLLOW refuses a link, and O_NONBLOCK keeps a
    // FIFO from blocking the open.
    FileDescriptor file(::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.isOpen()) return;
    // A running save holds its lock until it has renamed or removed the file.
    if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) return;
    struct stat opened {};
    // The lock is worth something only if the file opened is the one whose age was checked.
    if (::fstat(file.get(), &opened) != 0 || opened.st_dev != seen.st_dev || opened.st_ino != seen.st_ino)
        return;
    ::unlinkat(folder, name, 0);
}

} // namespace

int createTemporaryFile(const std::string& folder, std::string_view forName, TemporaryFile& made) {
    std::string path = folder + "/.";
    path += fittingName(forName);
    path += kMark;
    path.append(kRandomLetters, 'X');
    // mkostemp needs the six X at the very end and overwrites them in place, so path then holds
    // the real name.
    FileDescriptor file(::mkostemp(path.data(), O_CLOEXEC));
    if (!file.isOpen()) return errno;
    if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
        // Kept before unlink, which may change errno.
        const int error = errno;
        ::unlink(path.c_str());
        return error;
    }
    made.file = std::move(file);
    made.path = std::move(path);
    return 0;
}

// ".a.csv.vantrel-tmp-x7Kq2Z" passes by its mark, ".vantrel-x7Kq2Z" because nothing else precedes
// the letters. A save journal's ".vantrel-journal-…" passes neither test, so the sweep leaves it.
bool isTemporaryFileName(std::string_view name) {
    if (name.size() < kEarlierPrefix.size() + kRandomLetters || name.front() != '.') return false;
    const std::string_view letters = name.substr(name.size() - kRandomLetters);
    if (!isRandomLetters(letters)) return false;
    const std::string_view before = name.substr(0, name.size() - kRandomLetters);
    return before.ends_with(kMark) || before == kEarlierPrefix;
}

void removeStaleTemporaryFiles(const std::string& folder) {
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(::opendir(folder.c_str()), ::closedir);
    if (!entries) return;
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(entries.get())) {
        const std::string_view name = entry->d_name;
        if (name.front() != '.' || !isTemporaryFileName(name)) continue;
        // Some file systems report no type; removeIfStale then finds it out with fstatat.
        if (entry->d_type != DT_REG && entry->d_type != DT_UNKNOWN) continue;
        removeIfStale(::dirfd(entries.get()), entry->d_name, now);
    }
}

} // namespace vantrel
