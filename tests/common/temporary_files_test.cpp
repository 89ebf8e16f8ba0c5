// The temporary files of saves: named for their file, removed on every failure, and, when a
// killed save left one, removed by the next save into the folder once it is stale.
#include "common/temporary_files.h"

#include "common/file_io.h"
#include "common/progress.h"

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vantrel {
namespace {

namespace fs = std::filesystem;

class TemporaryFiles : public ::testing::Test {
  protected:
    fs::path folder = fs::temp_directory_path() / ("vantrel-temporary-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }
    std::string path(const std::string& name) const { return (folder / name).string(); }

  public:
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }
    // Makes a file last written `seconds` ago.
    void makeFile(const std::string& name, int seconds) const {
        { std::ofstream(path(name)) << "unfinished"; }
        const timespec times[2] = {{std::time(nullptr) - seconds, 0}, {std::time(nullptr) - seconds, 0}};
        ::utimensat(AT_FDCWD, path(name).c_str(), times, 0);
    }
};

TEST(TemporaryFileNames, AreRecognisedOnlyInTheirOwnShape) {
    const struct {
        const char* name;
        bool temporary;
    } cases[] = {
        {".乘方记录.cfini.vantrel-tmp-a1B2c3", true},
        {".a.vantrel-tmp-ZZZZZZ", true},
        {".vantrel-Ab12Cd", true}, // an earlier version's
        {"a.vantrel-tmp-a1B2c3", false},
        {".a.vantrel-tmp-a1B2c", false},
        {".a.vantrel-tmp-a1B2c3d", false},
        {".a.vantrel-tmp-a1B-c3", false},
        {".vantrel-notes", false},
        {".vantrel-journal-2049-12", false},
        {"乘方记录.cfini", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isTemporaryFileName(c.name), c.temporary) << c.name;
}

TEST_F(TemporaryFiles, AreNamedForTheFileTheyBecomeAndFitAnyName) {
    for (const std::string& name : {std::string("乘方记录.cfini"), std::string(250, 'n')}) {
        TemporaryFile made;
        ASSERT_EQ(createTemporaryFile(folder.string(), name, made), 0);
        const std::string madeName = fs::path(made.path).filename().string();
        EXPECT_TRUE(isTemporaryFileName(madeName)) << madeName;
        EXPECT_TRUE(madeName.starts_with("." + name.substr(0, 200) + ".vantrel-tmp-")) << madeName;
        EXPECT_LE(madeName.size(), 255u);
        ::unlink(made.path.c_str());
    }
}

TEST_F(TemporaryFiles, ASaveInProgressShowsItsTemporaryFileByName) {
    // Looks at the folder while the save writes.
    struct Look final : Progress {
        const TemporaryFiles& test;
        std::vector<std::string> seen;
        explicit Look(const TemporaryFiles& t) : test(t) {}
        void reach(std::uint64_t, std::uint64_t) override { seen = test.names(); }
    } look(*this);
    replaceFile(path("乘方记录.cfini"), "rows", look);
    ASSERT_EQ(look.seen.size(), 1u);
    EXPECT_TRUE(look.seen[0].starts_with(".乘方记录.cfini.vantrel-tmp-")) << look.seen[0];
    EXPECT_EQ(names(), std::vector<std::string>{"乘方记录.cfini"});
}

// What a later save into the folder removes, and what it leaves.
TEST_F(TemporaryFiles, StaleOnesAreRemovedByTheNextSaveIntoTheFolder) {
    const struct {
        const char* name;
        int age;
        bool locked;
        bool removed;
    } cases[] = {
        {".a.cfini.vantrel-tmp-Ab12Cd", 120, false, true},
        {".b.cfini.vantrel-tmp-Ab12Cd", 10, false, false}, // may be a save still writing
        {".c.cfini.vantrel-tmp-Ab12Cd", 120, true, false}, // a save holds it
        {".vantrel-Xy34Zw", 120, false, true},             // an earlier version's
        {"d.cfini.vantrel-tmp-Ab12Cd", 120, false, false}, // not a name saves give
        {".vantrel-notes", 120, false, false},
        {".e.cfini.vantrel-tmp-Ab12C", 120, false, false},
    };
    std::vector<int> locks;
    for (const auto& c : cases) {
        makeFile(c.name, c.age);
        if (c.locked) {
            locks.push_back(::open(path(c.name).c_str(), O_RDONLY));
            ASSERT_EQ(::flock(locks.back(), LOCK_EX), 0);
        }
    }
    // A link with such a name is no file of a save: it, and what it names, stay.
    makeFile("kept", 120);
    fs::create_symlink("kept", path(".f.cfini.vantrel-tmp-Ab12Cd"));

    replaceFile(path("saved.cfini"), "rows");
    for (const auto& c : cases)
        EXPECT_EQ(fs::exists(path(c.name)), !c.removed) << c.name;
    EXPECT_TRUE(fs::is_symlink(path(".f.cfini.vantrel-tmp-Ab12Cd")));
    EXPECT_TRUE(fs::exists(path("kept")));
    for (const int lock : locks)
        ::close(lock);
}

// A save killed while it writes leaves its temporary file, and the file as it was.
TEST_F(TemporaryFiles, AKilledSaveLeavesOneThatALaterSaveRemovesOnceStale) {
    { std::ofstream(path("a.cfini")) << "old"; }
    const pid_t child = ::fork();
    if (child == 0) {
        struct Kill final : Progress {
            void reach(std::uint64_t, std::uint64_t) override { ::raise(SIGKILL); }
        } kill;
        replaceFile(path("a.cfini"), std::string(1 << 20, 'n'), kill);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    std::vector<std::string> left = names();
    ASSERT_EQ(left.size(), 2u);
    const std::string temporary = left[0];
    EXPECT_TRUE(temporary.starts_with(".a.cfini.vantrel-tmp-")) << temporary;

    // Not yet a minute old: it may belong to a save that is still running.
    replaceFile(path("b.cfini"), "b");
    EXPECT_TRUE(fs::exists(path(temporary)));
    const timespec minuteAgo[2] = {{std::time(nullptr) - 61, 0}, {std::time(nullptr) - 61, 0}};
    ::utimensat(AT_FDCWD, path(temporary).c_str(), minuteAgo, 0);
    replaceFile(path("b.cfini"), "b");
    EXPECT_EQ(names(), (std::vector<std::string>{"a.cfini", "b.cfini"}));
}

} // namespace
} // namespace vantrel
