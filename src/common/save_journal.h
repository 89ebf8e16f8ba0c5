// The journal of a save that rewrites a file where it is. Such a save (the file has other
// hard links, or its folder takes no new file) cannot rename a finished file over the old
// one, and a kill midway would leave new rows followed by old ones. So the new contents go
// to a journal first, which counts only once it has its final name; then the file is
// rewritten and synced, and the journal removed. A journal that a kill left behind is found
// by the file's identity (device, inode and birth time) the next time the program or
// vantrel-cli opens or saves the file: the save is completed from it, and it goes. The file
// thus comes out old, new, or new at its next use, never torn, and it stays the same file,
// so its hard links stay links.
//
// The journal lies beside the file, ".vantrel-journal-<device>-<inode>", where the folder
// allows, else in the user's state folder ($XDG_STATE_HOME/vantrel, by default
// ~/.local/state/vantrel). Its first lines say in words what it is and which file it holds.
#pragma once

#include "common/file_descriptor.h"
#include "common/progress.h"
#include "common/temporary_files.h"

#include <cstdint>
#include <string>

namespace vantrel {

// What tells a file from any other, also from a later one that got its inode number.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    // When the file was made, where the file system keeps it; 0 elsewhere.
    std::int64_t bornSeconds = 0;
    std::uint32_t bornNanoseconds = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The identity of the open file `fd`; false when the system cannot tell it.
bool identityOf(int fd, FileIdentity& identity);

class SaveJournal {
  public:
    // Starts the journal of a save of the file `target`, open as `fd`, which `path` names
    // for messages. Throws FileError(path, reason) when no folder takes it.
    SaveJournal(const std::string& path, const std::string& target, int fd);
    // Removes a journal that never counted; one that counts stays unless remove() was called,
    // since the file may then be torn.
    ~SaveJournal();
    SaveJournal(const SaveJournal&) = delete;
    SaveJournal& operator=(const SaveJournal&) = delete;

    // The new contents are written here, from its current offset on, which is contentsStart().
    int contentsFd() const { return journal_.file.get(); }
    std::uint64_t contentsStart() const { return headerSize_; }
    // Makes the journal count, holding `size` bytes of contents: from now on a kill leaves a
    // save that the next open completes. 0, or the error number of a failure.
    int commit(std::uint64_t size);
    // Writes the contents into the file, cuts it to their size and syncs it, reporting the
    // bytes written to `progress` (which may throw Cancelled). 0, or the error number.
    int copyInto(int fd, Progress& progress);
    // The save is complete, or was undone: the journal goes.
    void remove();

  private:
    std::string header(std::uint64_t size) const;

    std::string path_;
    FileIdentity identity_;
    // The folder holding the journal and its final path.
    std::string folder_;
    std::string final_;
    TemporaryFile journal_;
    std::uint64_t headerSize_ = 0;
    std::uint64_t size_ = 0;
    bool committed_ = false;
    bool removed_ = false;
};

// Completes the save of the file `target` that a kill cut short, when a journal of it is
// found; `path` names the file for messages. Throws FileError when the save cannot be
// completed, so that a torn file is never read as if it were whole.
void completeInterruptedSave(const std::string& path, const std::string& target);

} // namespace vantrel
