/*
 * Tests the results file in both directions: lines to GBK bytes and back in memory, then saving
 * and loading on a real file system. The in-memory tests compare exact bytes, since a heading's
 * own line feed makes the two directions differ. The file tests share a fixture that gives each a
 * fresh folder, and they provoke real failures such as a pipe, a full disk and a size limit. After
 * a failed save they check that the old file is intact and, where a write was cut short, that it
 * is alone in its folder.
 */
#include "estimation/results_file.h"

#include "common/failure.h"
#include "estimation/squeeze_estimation.h"
#include "support/expect_message.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Serves both directions: the writing test turns lines into bytes and the reading test turns bytes
// into lines, so the table of one need not hold for the other.
struct BytesCase {
    const char* name;
    ResultText lines;
    std::string bytes;
};

TEST(ResultsFileBytes, EveryLineEndsWithCrLfInGbk) {
    const BytesCase cases[] = {
        {"empty text, empty file", {}, ""},
        {"one line", {"a"}, "a\r\n"},
        {"empty line", {""}, "\r\n"},
        {"heading keeps its own line feed", {"x^2=2.\n", "b"}, "x^2=2.\n\r\nb\r\n"},
        {"Chinese in GBK", {"因为→。"}, "\xD2\xF2\xCE\xAA\xA1\xFA\xA1\xA3\r\n"},
        {"what GBK cannot hold becomes ?", {"a\xF0\x9F\x98\x80z"}, "a?z\r\n"},
        {"long lines are never split", {std::string(5000, '7')}, std::string(5000, '7') + "\r\n"},
    };
    for (const BytesCase& c : cases)
        EXPECT_EQ(resultsFileBytes(c.lines), c.bytes) << c.name;
}

TEST(ResultsFileLines, SplitAtEveryKindOfLineEnd) {
    // The s suffix on the NUL cases keeps the bytes after the NUL; a plain literal would stop
    // there and the case would test nothing. In the last case 0x81 opens a two-byte character that
    // the CR cannot complete, so it alone is replaced and the CR LF still ends the line.
    const BytesCase cases[] = {
        {"empty file", {}, ""},
        {"last line without an end", {"a"}, "a"},
        {"CR LF", {"a", "b"}, "a\r\nb\r\n"},
        {"lone CR", {"a", "b"}, "a\rb"},
        {"lone LF", {"a", "b"}, "a\nb\n"},
        {"LF then CR LF", {"a", ""}, "a\n\r\n"},
        {"CR then CR LF", {"a", "", "b"}, "a\r\r\nb"},
        {"only a line end", {""}, "\r\n"},
        {"LF CR is two ends", {"a", "", "b"}, "a\n\rb"},
        {"NUL ends the text", {"a", "b"}, "a\r\nb\0c\r\nd"s},
        {"NUL first", {}, "\0abc"s},
        {"Chinese from GBK", {"因为"}, "\xD2\xF2\xCE\xAA\r\n"},
        {"invalid GBK becomes U+FFFD", {"\xEF\xBF\xBD", "x"}, "\x81\r\nx"},
    };
    for (const BytesCase& c : cases)
        EXPECT_EQ(resultsFileLines(c.bytes), c.lines) << c.name;
}

// A large file is converted in pieces of a few megabytes, cut within a line where it can be.
TEST(ResultsFileLines, LinesLongerThanAPieceReadWhole) {
    const std::size_t megabytes = 5 << 20;
    std::string digitsAndChinese;
    // The repeated unit is three bytes long, a digit and a two-byte character, so a cut at an
    // arbitrary byte count may fall inside a character.
    while (digitsAndChinese.size() < megabytes)
        digitsAndChinese += "1\xD2\xF2";
    const std::string letters(megabytes, 'a');
    const std::string bytes = digitsAndChinese + "\r\n" + letters + "\r\n\r\n" + std::string(megabytes, '7');
    std::string utf8;
    // Each three-byte GBK unit becomes four bytes in UTF-8, one for the digit and three for 因,
    // hence the size / 3 * 4.
    while (utf8.size() < digitsAndChinese.size() / 3 * 4)
        utf8 += "1因";
    const ResultText lines = resultsFileLines(bytes);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(lines[0] == utf8);
    EXPECT_TRUE(lines[1] == letters);
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3].size(), megabytes);
}

TEST(ResultsFileLines, AReportWrittenAsTwelveLinesReadsBackAsThirteen) {
    const ResultText report = estimateRoot({"2", "2", "0.1"});
    ASSERT_EQ(report.size(), 12u);
    const std::string bytes = resultsFileBytes(report);
    // The first line and its CR LF fill bytes 0 to 51. The heading then brings its own feed and
    // the CR LF added on writing.
    EXPECT_EQ(bytes.substr(52, 11), "x^2=2.\n\r\n\xC8\xE7");

    // Reading sees two ends in the heading's "\n\r\n", so an empty line appears at index 2 and
    // every later line moves down by one: report[2] is back[3].
    const ResultText back = resultsFileLines(bytes);
    ASSERT_EQ(back.size(), 13u);
    EXPECT_EQ(back[1], "x^2=2.");
    EXPECT_EQ(back[2], "");
    EXPECT_EQ(back[3], report[2]);
    EXPECT_EQ(back[12], report[11]);
}

// A folder of its own per test, removed afterwards.
class ResultsFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/vantrel-results-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        // The unmount has to come first, because a folder that is a mount point cannot be removed.
        if (mounted) ::umount(folder.c_str());
        fs::remove_all(folder);
    }

    std::string path(const char* name) const { return (folder / name).string(); }
    // Reads in binary so that CR LF is compared as stored. A file that cannot be opened gives an
    // empty string too, just like an empty file.
    static std::string contents(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    static void write(const std::string& file, const std::string& bytes) {
        // The stream is a temporary, so it is flushed and closed by the end of this statement.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // Counts what lies directly in the folder, so a temporary file left by a failed save shows up
    // as a second entry.
    std::size_t entries() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }
    // Enough text to overflow a small file system or file size limit.
    static ResultText manyLines() { return std::vector<std::string>(4000, std::string(60, '8')); }

    fs::path folder;
    // Set only once a mount has succeeded, so a skipped test does not unmount anything.
    bool mounted = false;
};

TEST_F(ResultsFiles, SavedLinesLoadBack) {
    const std::string file = path("结果.rtresult");
    saveResultsFile(file, {"如果x为正数：", "→因此x大约是1.41或1.42。"});
    EXPECT_EQ(loadResultsFile(file), (ResultText{"如果x为正数：", "→因此x大约是1.41或1.42。"}));
    saveResultsFile(file, {});
    EXPECT_EQ(contents(file), "");
    EXPECT_TRUE(loadResultsFile(file).empty());
}

// Every report of a load's progress, and 取消 pressed at the `cancelAt`-th one.
class RecordedProgress final : public Progress {
  public:
    // The default of 0 never cancels, since the count is at least 1 by the time it is compared.
    explicit RecordedProgress(std::size_t cancelAt = 0) : cancelAt_(cancelAt) {}
    void reach(std::uint64_t done, std::uint64_t total) override {
        // A total of 0 counts as finished, which avoids dividing by zero. The report is stored
        // before the check, so cancelAt counts from 1.
        parts.push_back(total == 0 ? 1.0 : static_cast<double>(done) / static_cast<double>(total));
        if (parts.size() == cancelAt_) throw Cancelled();
    }
    std::vector<double> parts;

  private:
    std::size_t cancelAt_;
};

// A large file reports its progress while its bytes are read and while they are converted,
// and 取消 at any report ends the load without lines.
TEST_F(ResultsFiles, ALargeLoadReportsItsProgressAndCanBeCancelled) {
    const std::string file = path("large.rtresult");
    const std::vector<std::string> lines(100'000,
                                         "→又因为1.41^2=1.9881<2，1.42^2=2.0164>2，所以1.41<x<1.42。");
    saveResultsFile(file, lines);
    RecordedProgress whole;
    const ResultText loaded = loadResultsFile(file, whole);
    EXPECT_EQ(loaded.size(), lines.size());
    EXPECT_EQ(loaded.back(), lines.back());
    ASSERT_GE(whole.parts.size(), 3u);
    EXPECT_TRUE(std::is_sorted(whole.parts.begin(), whole.parts.end()));
    EXPECT_GT(whole.parts.back(), 0.5); // the conversion reports too
    // The full load's report count is the number of its last report, so this cancels at the very
    // first and the very last chance.
    for (const std::size_t at : {std::size_t{1}, whole.parts.size()}) {
        RecordedProgress cancelled(at);
        EXPECT_THROW(loadResultsFile(file, cancelled), Cancelled) << "at report " << at;
    }
}

TEST_F(ResultsFiles, ANamedPipeIsNeitherReadNorReplaced) {
    // Opening a pipe for reading normally waits for a writer, so a load that did not refuse it
    // first could hang the test.
    const std::string pipe = path("pipe.rtresult");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    EXPECT_THROW_MSG(loadResultsFile(pipe), Failure, "Cannot open file \"" + pipe + "\". Is a named pipe");
    EXPECT_THROW_MSG(saveResultsFile(pipe, {"x"}), Failure,
                     "Cannot create file \"" + pipe + "\". Is a named pipe");
    EXPECT_TRUE(fs::is_fifo(pipe));
}

TEST_F(ResultsFiles, AFileLargerThanTheLimitIsRefusedWithAWarning) {
    const std::string big = path("big.txt");
    { std::ofstream(big) << "x"; }
    // One byte over the limit is the smallest size that must be refused; growing the file this way
    // avoids writing all that data.
    fs::resize_file(big, kMaxResultsFileBytes + 1);
    EXPECT_THROW_MSG(loadResultsFile(big), Warning, "结果文件过大，不能超过256MB！");
}

TEST_F(ResultsFiles, AMissingFileCannotBeOpened) {
    const std::string file = path("missing.rtresult");
    EXPECT_THROW_MSG(loadResultsFile(file), Failure,
                     "Cannot open file \"" + file + "\". No such file or directory");
}

TEST_F(ResultsFiles, ASaveThatCannotCreateLeavesTheOldFile) {
    const std::string inMissingFolder = path("no/such/folder.rtresult");
    EXPECT_THROW_MSG(saveResultsFile(inMissingFolder, {"a"}), Failure,
                     "Cannot create file \"" + inMissingFolder + "\". No such file or directory");

    // The folder stays writable, so renaming a new file over this one would succeed. The test
    // demands that the file's own mode be respected.
    const std::string readOnly = path("kept.rtresult");
    write(readOnly, "old\r\n");
    ::chmod(readOnly.c_str(), 0444);
    EXPECT_THROW_MSG(saveResultsFile(readOnly, {"new"}), Failure,
                     "Cannot create file \"" + readOnly + "\". Permission denied");
    EXPECT_EQ(contents(readOnly), "old\r\n");
}

// A full disk, for real: a 64 KiB tmpfs. Mounting needs root; elsewhere the file size limit
// test below stands in for it.
TEST_F(ResultsFiles, AFullDiskFailsTheSaveAndKeepsTheOldFile) {
    if (::mount("vantrel-test", folder.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here";
    mounted = true;
    const std::string file = path("full.rtresult");
    // Written after the mount, so the old file lies on the small tmpfs. The new text needs 4000 *
    // 62 = 248,000 bytes, far over 64 KiB.
    write(file, "old\r\n");
    EXPECT_THROW_MSG(saveResultsFile(file, manyLines()), Failure,
                     "Cannot create file \"" + file + "\". No space left on device");
    EXPECT_EQ(contents(file), "old\r\n");
    EXPECT_EQ(entries(), 1u) << "the temporary file was left behind";
}

// A write cut short by the file size limit, in a child process so the limit stays there.
TEST_F(ResultsFiles, APartialWriteFailsTheSaveAndKeepsTheOldFile) {
    const std::string file = path("limited.rtresult");
    write(file, "old\r\n");
    const std::string expected = "Cannot create file \"" + file + "\". File too large";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default SIGXFSZ kills the process. Ignored, it lets the write fail with an error that
        // the save can report.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{16384, 16384};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            saveResultsFile(file, manyLines());
        } catch (const Failure& failure) {
            ::_exit(failure.what() == expected ? 0 : 2);
        }
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit code means something only if the child exited by itself, so a child killed by a
    // signal fails here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the save succeeded, 2: another message";
    EXPECT_EQ(contents(file), "old\r\n");
    EXPECT_EQ(entries(), 1u) << "the temporary file was left behind";
}

TEST(ResultsFileContents, NameTheFirstLineThatGbkCannotHold) {
    const ResultsFileContents plain = resultsFileContents({"因为", "x^2=2.\n"});
    EXPECT_FALSE(plain.loss);
    EXPECT_EQ(plain.bytes, resultsFileBytes({"因为", "x^2=2.\n"}));

    const ResultsFileContents lost = resultsFileContents({"a", "b\xEF\xBF\xBD", "😀"});
    ASSERT_TRUE(lost.loss);
    EXPECT_EQ(lost.loss->place, "第2行");
    EXPECT_EQ(lost.loss->characters, std::vector<std::string>{"\xEF\xBF\xBD"});
    EXPECT_EQ(lost.bytes, "a\r\nb?\r\n?\r\n");

    // Past the first megabyte, converted in a later piece, the line is still counted right.
    ResultText many;
    // With CR LF these lines take 200,000 * 12 = 2,400,000 bytes, which puts the snowman well past
    // the first megabyte.
    for (int line = 0; line < 200'000; ++line)
        many.push_back("0123456789");
    many.push_back("☃");
    const ResultsFileContents late = resultsFileContents(many);
    ASSERT_TRUE(late.loss);
    EXPECT_EQ(late.loss->place, "第200001行");
}

// Added to again and again, a results text can pass what 读取 takes: such a save is refused
// before anything is written. The limit a test gives stands in for the 256 MB of a real one.
TEST_F(ResultsFiles, ASaveThatReadingWouldRefuseIsRefused) {
    const ResultText lines = manyLines();
    const std::size_t size = resultsFileBytes(lines).size();
    // The limit is inclusive and counts the bytes as written, line ends included: 248,000 passes
    // at a limit of 248,000 and fails at 247,999. The message names 256MB whatever limit is given.
    EXPECT_THROW_MSG(resultsFileContents(lines, size - 1), Warning, "结果文件过大，不能超过256MB！");
    EXPECT_EQ(resultsFileContents(lines, size).bytes.size(), size);
}

} // namespace
} // namespace vantrel
