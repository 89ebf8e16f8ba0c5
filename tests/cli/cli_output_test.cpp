// The vantrel-cli program itself, its standard output going where writing fails: /dev/full,
// a closed descriptor, a file under a small file size limit. A lost output is never a
// success.
#include "support/file_bytes.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vantrel {
namespace {

namespace fs = std::filesystem;

std::string fixture(const char* name) {
    return std::string(VANTREL_RECORD_FILES) + "/" + name;
}

// Where the program's standard output goes.
enum class Output { DevFull, Closed, LimitedFile, File };

struct ProgramRun {
    int status;
    std::string err;
};

std::string readAll(int fd) {
    std::string bytes;
    char piece[4096];
    for (ssize_t got; (got = ::read(fd, piece, sizeof piece)) > 0;)
        bytes.append(piece, static_cast<std::size_t>(got));
    return bytes;
}

// Runs vantrel-cli with `arguments`, its standard output to `output` (`file` names the file
// for the two that take one), and returns its exit status and what it wrote to standard
// error.
ProgramRun runProgram(const std::vector<std::string>& arguments, Output output, const std::string& file) {
    int errPipe[2];
    if (::pipe(errPipe) != 0) return {-1, "no pipe"};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(errPipe[1], STDERR_FILENO);
        ::close(errPipe[0]);
        ::close(errPipe[1]);
        if (output == Output::Closed) {
            ::close(STDOUT_FILENO);
        } else {
            const int fd = output == Output::DevFull
                               ? ::open("/dev/full", O_WRONLY)
                               : ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(fd, STDOUT_FILENO);
            ::close(fd);
        }
        if (output == Output::LimitedFile) {
            // A disk that fills after 4 KB: the write is cut short and then refused. The
            // signal such a write raises is left as it ends a process, so that the program
            // itself must turn it into a refused write.
            std::signal(SIGXFSZ, SIG_DFL);
            const rlimit limit{4096, 4096};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        std::vector<char*> argv{const_cast<char*>(VANTREL_CLI)};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execv(VANTREL_CLI, argv.data());
        ::_exit(127);
    }
    ::close(errPipe[1]);
    ProgramRun run{};
    run.err = readAll(errPipe[0]);
    ::close(errPipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

class CliOutput : public ::testing::Test {
  protected:
    fs::path folder = fs::temp_directory_path() / ("vantrel-cli-output-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }
    std::string path(const char* name) const { return (folder / name).string(); }
};

// A record file whose CSV is larger than the 4 KB the limited file takes.
std::string largeRecordFile(const std::string& path) {
    std::string bytes = "[main]\r\nRowCount=2001\r\n";
    for (int row = 1; row <= 2000; ++row)
        bytes += "[" + std::to_string(row) + "]\r\n1=" + std::to_string(row) + "\r\n2=2\r\n3=1\r\n";
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

TEST_F(CliOutput, AWriteThatFailsEndsTheRunWithStatusTwoAndTheReason) {
    const std::string record = largeRecordFile(path("large.cfini"));
    const struct {
        std::vector<std::string> arguments;
        Output output;
        const char* reason;
    } cases[] = {
        {{"--help"}, Output::DevFull, "No space left on device"},
        {{"--version"}, Output::DevFull, "No space left on device"},
        {{"calc", "sqrt", "2"}, Output::DevFull, "No space left on device"},
        {{"estimate", "2", "2"}, Output::DevFull, "No space left on device"},
        {{"estimate", "2", "2", "--gbk"}, Output::DevFull, "No space left on device"},
        {{"export", record}, Output::DevFull, "No space left on device"},
        {{"--help"}, Output::Closed, "Bad file descriptor"},
        {{"calc", "sqrt", "2"}, Output::Closed, "Bad file descriptor"},
        {{"estimate", "2", "2"}, Output::Closed, "Bad file descriptor"},
        {{"export", record}, Output::Closed, "Bad file descriptor"},
        {{"export", record}, Output::LimitedFile, "File too large"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = runProgram(c.arguments, c.output, path("out"));
        EXPECT_EQ(run.status, 2) << c.arguments[0] << " " << c.reason;
        EXPECT_EQ(run.err, std::string("Unable to write to standard output. ") + c.reason + ".\n")
            << c.arguments[0];
    }
}

TEST_F(CliOutput, AWriteThatSucceedsIsASuccess) {
    const ProgramRun run = runProgram({"export", fixture("example.cfini")}, Output::File, path("out.csv"));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(testing::fileBytes(path("out.csv")).starts_with("\xEF\xBB\xBF底数,指数,幂\r\n2,10,1024\r\n"));
    // With nothing to write, a closed standard output is no failure.
    const ProgramRun quiet =
        runProgram({"export", fixture("example.cfini"), "-o", path("quiet.csv")}, Output::Closed, "");
    EXPECT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.err, "");
    EXPECT_EQ(testing::fileBytes(path("quiet.csv")), testing::fileBytes(path("out.csv")));
}

// A file named with -o that cannot be written whole is no success either, and is left as it
// was.
TEST_F(CliOutput, AnOutputFileThatCannotBeWrittenIsReported) {
    const std::string record = largeRecordFile(path("large.cfini"));
    std::ofstream(path("kept.csv")) << "old";
    const ProgramRun limited =
        runProgram({"export", record, "-o", path("kept.csv")}, Output::LimitedFile, path("out"));
    EXPECT_EQ(limited.status, 2);
    EXPECT_EQ(limited.err, "Cannot create file \"" + path("kept.csv") + "\". File too large.\n");
    EXPECT_EQ(testing::fileBytes(path("kept.csv")), "old");
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".kept.csv.")) << entry.path();

    const ProgramRun device = runProgram({"export", record, "-o", "/dev/full"}, Output::File, path("out"));
    EXPECT_EQ(device.status, 2);
    EXPECT_EQ(device.err, "Cannot create file \"/dev/full\". Is a device.\n");
}

} // namespace
} // namespace vantrel
