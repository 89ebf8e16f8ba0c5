#include "common/file_io.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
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
    writeFileAtomically(path("f.txt"), bytes);
    EXPECT_EQ(readWholeFile(path("f.txt")), bytes);
    writeFileAtomically(path("f.txt"), "");
    EXPECT_EQ(readWholeFile(path("f.txt")), "");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(FileIo, MissingFileGivesTheSystemReason) {
    try {
        readWholeFile(path("missing"));
        FAIL();
    } catch (const FileError& error) {
        EXPECT_EQ(error.reason(), "No such file or directory");
        EXPECT_EQ(error.path(), path("missing"));
    }
}

TEST_F(FileIo, ReadOnlyTargetIsLeftAlone) {
    writeFileAtomically(path("ro.txt"), "old");
    fs::permissions(path("ro.txt"), fs::perms::owner_read);
    EXPECT_THROW(writeFileAtomically(path("ro.txt"), "new"), FileError);
    EXPECT_EQ(readWholeFile(path("ro.txt")), "old");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(FileIo, KeepsThePermissionsOfAReplacedFile) {
    writeFileAtomically(path("p.txt"), "old");
    fs::permissions(path("p.txt"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    writeFileAtomically(path("p.txt"), "new");
    EXPECT_EQ(fs::status(path("p.txt")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(FileIo, FolderThatDoesNotExistFails) {
    EXPECT_THROW(writeFileAtomically(path("no/such/folder.txt"), "x"), FileError);
}

// A disk that fills up midway: the file size limit makes the kernel cut the write short,
// as a full disk does. Runs in a child so the limit stays there.
TEST_F(FileIo, ShortWriteFailsAndKeepsTheOldFile) {
    writeFileAtomically(path("big.txt"), "old contents");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            writeFileAtomically(path("big.txt"), std::string(100000, 'x'));
        } catch (const FileError& error) {
            ::_exit(error.reason() == "File too large" ? 0 : 2);
        }
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readWholeFile(path("big.txt")), "old contents");
    EXPECT_EQ(entries(), 1u);
}

} // namespace
} // namespace vantrel
