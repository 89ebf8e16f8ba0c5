// Saves written in place, killed at chosen points by a child process, and what the next use
// of the file makes of them.
#include "common/file_io.h"
#include "common/progress.h"
#include "common/save_journal.h"
#include "common/temporary_files.h"
#include "support/killed_save.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using testing::inChild;
using testing::KillAt;
using testing::saveKilledAt;

// Rows as a record file might hold them, numbered so that a file torn between two saves
// shows it.
std::string rows(const char* word, int count) {
    std::string bytes;
    char line[32];
    for (int row = 1; row <= count; ++row) {
        std::snprintf(line, sizeof line, "%s row %07d\r\n", word, row);
        bytes += line;
    }
    return bytes;
}

// The old file is longer than the new one, so that a save killed before the file is cut to
// its new size shows too.
const std::string kOld = rows("old", 600'000);
const std::string kNew = rows("new", 500'000);

// The bytes of a file as they are on disk: readFile would complete the save first.
std::string rawBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

enum class State { Old, New, Torn };

State stateOf(const std::string& bytes) {
    if (bytes == kOld) return State::Old;
    if (bytes == kNew) return State::New;
    return State::Torn;
}

// Cancels the save once it has come `at` thousandths of the way.
class CancelAt final : public Progress {
  public:
    explicit CancelAt(std::uint64_t at) : at_(at) {}
    void reach(std::uint64_t done, std::uint64_t total) override {
        if (total != 0 && done * 1000 / total >= at_) throw Cancelled();
    }

  private:
    std::uint64_t at_;
};

class SaveJournals : public ::testing::Test {
  protected:
    fs::path folder = fs::temp_directory_path() / ("vantrel-journal-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::create_directories(folder);
        ::setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("XDG_STATE_HOME");
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder);
    }
    std::string path(const std::string& name) const { return (folder / name).string(); }

    // The names in `where` that begin with `prefix`.
    static std::vector<std::string> named(const fs::path& where, const std::string& prefix) {
        std::vector<std::string> found;
        if (!fs::exists(where)) return found;
        for (const auto& entry : fs::directory_iterator(where)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(prefix)) found.push_back(name);
        }
        return found;
    }
    // Journals that count, not those still being written.
    static std::vector<std::string> journals(const fs::path& where) {
        std::vector<std::string> found = named(where, ".vantrel-journal-");
        std::erase_if(found, [](const std::string& name) { return isTemporaryFileName(name); });
        return found;
    }
    static std::vector<std::string> temporaries(const fs::path& where) {
        std::vector<std::string> found = named(where, ".");
        std::erase_if(found, [](const std::string& name) { return !isTemporaryFileName(name); });
        return found;
    }

    // "a" with the old rows and a second name "b", so that a save must write it in place.
    void makeLinkedFile() {
        replaceFile(path("a"), kOld);
        fs::create_hard_link(path("a"), path("b"));
    }
};

struct KillCase {
    const char* name;
    std::uint64_t at; // thousandths: the journal is written up to 500, then the file
    State onDisk;     // the file right after the kill
    bool journalLeft; // a journal that counts
    State opened;     // what the next open reads
};

void PrintTo(const KillCase& c, std::ostream* out) {
    *out << c.name;
}

class KilledInPlace : public SaveJournals, public ::testing::WithParamInterface<KillCase> {};

TEST_P(KilledInPlace, ComesOutOldOrNewAndNeverTorn) {
    const KillCase& c = GetParam();
    makeLinkedFile();
    ASSERT_TRUE(saveKilledAt(path("a"), kNew, c.at));

    const std::string onDisk = rawBytes(path("a"));
    EXPECT_EQ(stateOf(onDisk), c.onDisk);
    if (c.onDisk == State::Torn) {
        EXPECT_TRUE(onDisk.starts_with("new row 0000001\r\n"));
    }
    EXPECT_EQ(journals(folder).size(), c.journalLeft ? 1u : 0u);
    // A journal that never counted is a temporary file, which a later save removes.
    EXPECT_EQ(temporaries(folder).size(), c.journalLeft ? 0u : 1u);

    // Opened by its other name: the journal is found by the file, not by the name.
    EXPECT_EQ(stateOf(readFile(path("b"), UINT64_MAX)), c.opened);
    EXPECT_EQ(stateOf(rawBytes(path("a"))), c.opened);
    EXPECT_EQ(fs::hard_link_count(path("a")), 2u);
    EXPECT_TRUE(journals(folder).empty());
    EXPECT_TRUE(journals(folder / "state" / "vantrel").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Points, KilledInPlace,
    ::testing::Values(KillCase{"WhileTheJournalIsWritten", 1, State::Old, false, State::Old},
                      KillCase{"WhileTheFileIsRewritten", 750, State::Torn, true, State::New},
                      KillCase{"BeforeTheFileIsCutToItsSize", 1000, State::Torn, true, State::New}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveJournals, ASaveAfterTheKillCompletesTheKilledOneFirst) {
    makeLinkedFile();
    ASSERT_TRUE(saveKilledAt(path("a"), kNew, 750));
    replaceFile(path("b"), "next");
    EXPECT_EQ(rawBytes(path("a")), "next");
    EXPECT_EQ(fs::hard_link_count(path("a")), 2u);
    EXPECT_TRUE(journals(folder).empty());
}

TEST_F(SaveJournals, AFileWhoseSaveStillRunsIsNotCompletedUnderIt) {
    makeLinkedFile();
    ASSERT_TRUE(saveKilledAt(path("a"), kNew, 750));
    {
        // A save in progress holds the file so.
        const int held = ::open(path("a").c_str(), O_RDONLY);
        ASSERT_EQ(::flock(held, LOCK_EX), 0);
        try {
            readFile(path("a"), UINT64_MAX);
            ADD_FAILURE() << "read a file being saved";
        } catch (const FileError& error) {
            EXPECT_EQ(error.reason(), "Device or resource busy");
        }
        ::close(held);
    }
    EXPECT_EQ(stateOf(readFile(path("a"), UINT64_MAX)), State::New);
}

// A journal whose file is gone, and whose inode number a new file got, must not overwrite
// the new file: the birth time tells them apart.
TEST_F(SaveJournals, AJournalOfAnotherFileWithTheSameInodeIsDropped) {
    makeLinkedFile();
    ASSERT_TRUE(saveKilledAt(path("a"), kNew, 750));
    replaceFile(path("c"), "other file");
    struct stat c {};
    ASSERT_EQ(::stat(path("c").c_str(), &c), 0);
    FileIdentity identity;
    {
        const int fd = ::open(path("c").c_str(), O_RDONLY);
        ASSERT_TRUE(identityOf(fd, identity));
        ::close(fd);
    }
    if (identity.bornSeconds == 0) GTEST_SKIP() << "the file system keeps no birth times";
    const std::vector<std::string> left = journals(folder);
    ASSERT_EQ(left.size(), 1u);
    fs::rename(folder / left[0], folder / (".vantrel-journal-" + std::to_string(identity.device) + "-" +
                                           std::to_string(identity.inode)));
    EXPECT_EQ(readFile(path("c"), UINT64_MAX), "other file");
    EXPECT_TRUE(journals(folder).empty());
}

TEST_F(SaveJournals, ACancelledRewriteInPlacePutsTheOldBytesBack) {
    makeLinkedFile();
    for (const std::uint64_t at : {250u, 750u}) {
        CancelAt cancel(at);
        EXPECT_THROW(replaceFile(path("a"), kNew, cancel), Cancelled) << at;
        EXPECT_EQ(stateOf(rawBytes(path("b"))), State::Old) << at;
        EXPECT_EQ(fs::hard_link_count(path("a")), 2u);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2) << at;
    }
}

struct LimitCase {
    const char* name;
    bool exists;
    bool linked;
};

void PrintTo(const LimitCase& c, std::ostream* out) {
    *out << c.name;
}

class SaveLimit : public SaveJournals, public ::testing::WithParamInterface<LimitCase> {};

// A save larger than its limit is refused before the file is touched, however it is written.
TEST_P(SaveLimit, ContentsPastTheLimitAreRefusedWithTheFileAsItWas) {
    const LimitCase& c = GetParam();
    if (c.exists) replaceFile(path("a"), "old");
    if (c.linked) fs::create_hard_link(path("a"), path("b"));
    const auto entries = std::distance(fs::directory_iterator(folder), fs::directory_iterator());
    const FileContents twoPieces = [](const auto& write) {
        write(std::string(600, 'x'));
        write(std::string(600, 'y'));
    };
    try {
        replaceFile(path("a"), twoPieces, 1000);
        ADD_FAILURE() << "saved past the limit";
    } catch (const FileTooLarge& refused) {
        EXPECT_EQ(refused.size(), 1200u);
        EXPECT_EQ(refused.limit(), 1000u);
    }
    EXPECT_EQ(fs::exists(path("a")), c.exists);
    if (c.exists) {
        EXPECT_EQ(rawBytes(path("a")), "old");
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), entries);
    // The limit itself is allowed.
    replaceFile(path("a"), twoPieces, 1200);
    EXPECT_EQ(rawBytes(path("a")).size(), 1200u);
}

INSTANTIATE_TEST_SUITE_P(Files, SaveLimit,
                         ::testing::Values(LimitCase{"New", false, false}, LimitCase{"Replaced", true, false},
                                           LimitCase{"WrittenInPlace", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A folder that takes no new file: the journal goes to the user's state folder, and an open
// by any user finds it there. Root may create files anywhere, so the save runs as an
// ordinary user.
TEST_F(SaveJournals, AKilledSaveInAFolderThatTakesNoFileIsCompletedFromTheStateFolder) {
    const uid_t user = ::getuid() == 0 ? 65534 : ::getuid();
    const fs::path shut = folder / "shut";
    const fs::path state = folder / "state";
    fs::create_directories(shut);
    fs::create_directories(state);
    const std::string file = (shut / "f.cfini").string();
    replaceFile(file, kOld);
    ASSERT_EQ(::chown(file.c_str(), user, user), 0);
    ASSERT_EQ(::chown(state.c_str(), user, user), 0);
    ASSERT_EQ(::chmod(shut.c_str(), 0555), 0);
    const int killed = inChild([&] {
        if (::getuid() == 0 && (::setgid(user) != 0 || ::setuid(user) != 0)) ::_exit(3);
        KillAt kill(750);
        try {
            replaceFile(file, kNew, kill);
        } catch (...) {
            ::_exit(2);
        }
    });
    ASSERT_EQ(killed, 128 + SIGKILL);
    EXPECT_EQ(stateOf(rawBytes(file)), State::Torn);
    EXPECT_EQ(journals(state / "vantrel").size(), 1u);
    EXPECT_EQ(std::distance(fs::directory_iterator(shut), fs::directory_iterator()), 1);

    EXPECT_EQ(stateOf(readFile(file, UINT64_MAX)), State::New);
    EXPECT_TRUE(journals(state / "vantrel").empty());
    ::chmod(shut.c_str(), 0755);
}

// A disk that fills while the file itself is rewritten: the journal, in the state folder on
// another disk, was whole, the file is not; the old bytes go back and the journal goes. A
// small tmpfs is the full disk, where this test may mount one.
TEST_F(SaveJournals, AFullDiskDuringTheRewritePutsTheOldBytesBack) {
    const uid_t user = ::getuid() == 0 ? 65534 : ::getuid();
    const fs::path disk = folder / "disk";
    const fs::path state = folder / "state";
    fs::create_directories(disk);
    fs::create_directories(state);
    if (::geteuid() != 0 || ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here";
    struct Unmount {
        const fs::path& disk;
        ~Unmount() { ::umount(disk.c_str()); }
    } unmount{disk};
    const std::string file = (disk / "f.cfini").string();
    const std::string old = rows("old", 1000);
    replaceFile(file, old);
    ASSERT_EQ(::chown(file.c_str(), user, user), 0);
    ASSERT_EQ(::chown(state.c_str(), user, user), 0);
    // The folder takes no new file from the user, so the journal goes to the state folder.
    ASSERT_EQ(::chmod(disk.c_str(), 0555), 0);
    const int result = inChild([&] {
        if (::getuid() == 0 && (::setgid(user) != 0 || ::setuid(user) != 0)) ::_exit(3);
        try {
            replaceFile(file, rows("new", 10'000));
        } catch (const FileError& error) {
            ::_exit(error.reason() == "No space left on device" ? 0 : 2);
        }
        ::_exit(1);
    });
    EXPECT_EQ(result, 0) << "1: the save succeeded, 2: another reason";
    EXPECT_EQ(rawBytes(file), old);
    EXPECT_TRUE(journals(state / "vantrel").empty());
    EXPECT_TRUE(temporaries(state / "vantrel").empty());
    ::chmod(disk.c_str(), 0755);
}

// A file named as a journal that is none, or a journal cut short, completes nothing: the open
// is refused, naming the journal, rather than a torn file read as whole.
TEST_F(SaveJournals, ADamagedJournalIsReportedAndNotApplied) {
    makeLinkedFile();
    ASSERT_TRUE(saveKilledAt(path("a"), kNew, 750));
    const std::string journal = (folder / journals(folder).at(0)).string();
    const std::string torn = rawBytes(path("a"));
    for (const bool cut : {true, false}) {
        if (cut)
            fs::resize_file(journal, fs::file_size(journal) - 1);
        else
            std::ofstream(journal, std::ios::trunc) << "my notes";
        try {
            readFile(path("a"), UINT64_MAX);
            ADD_FAILURE() << "read a torn file";
        } catch (const FileError& error) {
            EXPECT_EQ(error.reason(), "Damaged save journal " + journal);
        }
        EXPECT_EQ(rawBytes(path("a")), torn);
    }
}

} // namespace
} // namespace vantrel
