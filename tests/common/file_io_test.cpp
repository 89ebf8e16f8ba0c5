#include "common/file_io.h"
#include "support/file_bytes.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vantrel {
namespace {

namespace fs = std::filesystem;

class FileIo : public ::testing::Test {
  protected:
    fs::path folder = fs::temp_directory_path() / ("vantrel-file-io-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override {
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder);
    }
    std::string path(const char* name) const { return (folder / name).string(); }
    std::size_t entries() const {
        return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
    }
};

TEST_F(FileIo, WritesAndReadsBackBytes) {
    const std::string bytes("a\0b\r\n\xBF\xAA", 7);
    replaceFile(path("f.txt"), bytes);
    EXPECT_EQ(testing::fileBytes(path("f.txt")), bytes);
    replaceFile(path("f.txt"), "");
    EXPECT_EQ(testing::fileBytes(path("f.txt")), "");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(FileIo, MissingFileGivesTheSystemReason) {
    try {
        testing::fileBytes(path("missing"));
        FAIL();
    } catch (const FileError& error) {
        EXPECT_EQ(error.reason(), "No such file or directory");
        EXPECT_EQ(error.path(), path("missing"));
    }
}

TEST_F(FileIo, ReadOnlyTargetIsLeftAlone) {
    replaceFile(path("ro.txt"), "old");
    fs::permissions(path("ro.txt"), fs::perms::owner_read);
    EXPECT_THROW(replaceFile(path("ro.txt"), "new"), FileError);
    EXPECT_EQ(testing::fileBytes(path("ro.txt")), "old");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(FileIo, KeepsThePermissionsOfAReplacedFile) {
    replaceFile(path("p.txt"), "old");
    fs::permissions(path("p.txt"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    replaceFile(path("p.txt"), "new");
    EXPECT_EQ(fs::status(path("p.txt")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(FileIo, FolderThatDoesNotExistFails) {
    EXPECT_THROW(replaceFile(path("no/such/folder.txt"), "x"), FileError);
}

// Replaces the file with 100,000 bytes in a child whose file size limit is 4 KB, and expects
// the kernel to cut the write short and the save to fail with "File too large". In a child so
// that the limit stays there.
void expectWriteCutShort(const std::string& file) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            replaceFile(file, std::string(100000, 'x'));
        } catch (const FileError& error) {
            ::_exit(error.reason() == "File too large" ? 0 : 2);
        }
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A disk that fills up midway: the file size limit makes the kernel cut the write short,
// as a full disk does.
TEST_F(FileIo, ShortWriteFailsAndKeepsTheOldFile) {
    replaceFile(path("big.txt"), "old contents");
    expectWriteCutShort(path("big.txt"));
    EXPECT_EQ(testing::fileBytes(path("big.txt")), "old contents");
    EXPECT_EQ(entries(), 1u);
}

// ---- what is not a regular file ----------------------------------------------------------

// The reason a read or a save of something that is no file gives; "" when it cannot be made
// here (a device node needs the right to create one).
std::string makeSpecial(const std::string& path, const std::string& kind) {
    int made = -1;
    if (kind == "fifo") made = ::mkfifo(path.c_str(), 0644);
    if (kind == "device") made = ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 5)); // like /dev/zero
    if (kind == "folder") made = ::mkdir(path.c_str(), 0755);
    return made == 0 ? kind : "";
}

struct SpecialCase {
    const char* kind;
    const char* reason;
};

class NotAFile : public FileIo, public ::testing::WithParamInterface<SpecialCase> {};

TEST_P(NotAFile, IsRefusedAtOnceForReadingAndSavingAndStaysAsItWas) {
    const SpecialCase& c = GetParam();
    const std::string node = path("node");
    if (makeSpecial(node, c.kind).empty()) GTEST_SKIP() << "cannot make a " << c.kind << " here";
    struct stat before {};
    ASSERT_EQ(::lstat(node.c_str(), &before), 0);
    for (const bool save : {false, true}) {
        // A named pipe would make a blocking open wait for a writer forever: this would hang.
        try {
            if (save)
                replaceFile(node, "new bytes");
            else
                readFile(node, 1000);
            ADD_FAILURE() << c.kind << (save ? " saved" : " read");
        } catch (const FileError& error) {
            EXPECT_EQ(error.reason(), c.reason) << c.kind;
        }
    }
    struct stat after {};
    ASSERT_EQ(::lstat(node.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(entries(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, NotAFile,
                         ::testing::Values(SpecialCase{"fifo", "Is a named pipe"},
                                           SpecialCase{"device", "Is a device"},
                                           SpecialCase{"folder", "Is a directory"}),
                         [](const auto& info) { return std::string(info.param.kind); });

TEST_F(FileIo, AFileBeyondTheLimitIsRefusedBeforeItIsRead) {
    // Sparse: a terabyte that takes no disk and would take all memory.
    const std::string big = path("big");
    { std::ofstream(big).put('x'); }
    fs::resize_file(big, 1ull << 40);
    try {
        readFile(big, 1u << 20);
        FAIL();
    } catch (const FileTooLarge& refused) {
        EXPECT_EQ(refused.size(), 1ull << 40);
        EXPECT_EQ(refused.limit(), 1u << 20);
    }
    // The limit itself is allowed.
    replaceFile(path("ten"), "0123456789");
    EXPECT_EQ(readFile(path("ten"), 10), "0123456789");
    EXPECT_THROW(readFile(path("ten"), 9), FileTooLarge);
}

// ---- links and names ------------------------------------------------------------------------

TEST_F(FileIo, SavingThroughALinkWritesTheFileItNames) {
    replaceFile(path("real"), "old");
    fs::create_symlink("real", path("link"));
    replaceFile(path("link"), "new");
    EXPECT_TRUE(fs::is_symlink(path("link")));
    EXPECT_EQ(testing::fileBytes(path("real")), "new");

    // A link whose file is not there yet gets it, and stays a link.
    fs::create_symlink("later", path("dangling"));
    replaceFile(path("dangling"), "made");
    EXPECT_TRUE(fs::is_symlink(path("dangling")));
    EXPECT_EQ(testing::fileBytes(path("later")), "made");
    EXPECT_EQ(entries(), 4u);
}

TEST_F(FileIo, AHardLinkedFileIsWrittenInPlaceAndKeepsItsLinks) {
    replaceFile(path("a"), "old old old");
    fs::create_hard_link(path("a"), path("b"));
    const auto inode = fs::hard_link_count(path("a"));
    replaceFile(path("a"), "new");
    EXPECT_EQ(testing::fileBytes(path("b")), "new");
    EXPECT_EQ(fs::hard_link_count(path("a")), inode);
    EXPECT_EQ(entries(), 2u);
}

// A write in place that fails midway: the file size limit cuts the journal short, before the
// file is touched, and the journal goes. (save_journal_test fails the rewrite of the file
// itself, on a full disk.)
TEST_F(FileIo, AFailedWriteInPlaceLeavesTheOldBytes) {
    replaceFile(path("a"), "old contents");
    fs::create_hard_link(path("a"), path("b"));
    expectWriteCutShort(path("a"));
    EXPECT_EQ(testing::fileBytes(path("b")), "old contents");
    EXPECT_EQ(entries(), 2u);
}

// A folder that takes no new file holds a file that may be written: the save writes it in
// place, its journal in the user's state folder. Root may create files anywhere, so the save
// runs as an ordinary user.
TEST_F(FileIo, AFileInAFolderThatCannotBeWrittenIsWrittenInPlace) {
    const uid_t user = ::getuid() == 0 ? 65534 : ::getuid();
    const std::string shut = path("shut");
    const std::string state = path("state");
    fs::create_directories(shut);
    fs::create_directories(state);
    ASSERT_EQ(::chown(state.c_str(), user, user), 0);
    const std::string file = shut + "/f.txt";
    replaceFile(file, "old");
    ASSERT_EQ(::chown(file.c_str(), user, user), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
    ASSERT_EQ(::chmod(shut.c_str(), 0555), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::getuid() == 0 && (::setgid(user) != 0 || ::setuid(user) != 0)) ::_exit(3);
        ::setenv("XDG_STATE_HOME", state.c_str(), 1);
        try {
            replaceFile(file, "new bytes");
        } catch (const FileError&) {
            ::_exit(2);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(testing::fileBytes(file), "new bytes");
    EXPECT_EQ(std::distance(fs::directory_iterator(shut), fs::directory_iterator()), 1);
    // The journal went once the file was written.
    EXPECT_EQ(std::distance(fs::directory_iterator(state + "/vantrel"), fs::directory_iterator()), 0);
    ::chmod(shut.c_str(), 0755);
}

TEST_F(FileIo, AReplacedFileKeepsItsOwnerWhereTheProcessMay) {
    if (::getuid() != 0) GTEST_SKIP() << "only root can give a file another owner";
    replaceFile(path("f"), "old");
    ASSERT_EQ(::chown(path("f").c_str(), 65534, 65534), 0);
    replaceFile(path("f"), "new");
    struct stat info {};
    ASSERT_EQ(::stat(path("f").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(testing::fileBytes(path("f")), "new");
}

TEST_F(FileIo, ANameThatIsNoUtf8IsUsedAsItsBytes) {
    const std::string gbkName = path("\xB2\xE2\xCA\xD4.cfini"); // 测试 in GBK
    replaceFile(gbkName, "bytes");
    EXPECT_EQ(testing::fileBytes(gbkName), "bytes");
    EXPECT_TRUE(fs::exists(fs::path(gbkName)));
}

} // namespace
} // namespace vantrel
