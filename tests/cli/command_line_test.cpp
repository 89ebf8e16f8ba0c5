/*
 * Runs the commands through run() in the test's own process and checks exit status, standard
 * output and standard error against literal texts, and the files left behind against expected
 * bytes. Tests that need files use the CommandLine fixture, which gives them a temporary folder,
 * while the others only pass arguments. Many tests chain commands: an import writes a record file
 * and an export of it shows what was stored. Refused commands are also checked for what they must
 * leave unchanged.
 */
#include "common/file_io.h"
#include "run_cli.h"
#include "support/file_bytes.h"
#include "support/killed_save.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using testing::Outcome;
using testing::run;

// Help prints this at the very start of standard output, while a usage error has it in standard
// error after the line naming the problem.
const std::string kUsageStart = "用法 / Usage:\n";

// VANTREL_RECORD_FILES is a string macro that the build has to define, as is VANTREL_CSV_FILES
// below. The fixtures are only read or copied, never written.
std::string fixture(const char* name) {
    return std::string(VANTREL_RECORD_FILES) + "/" + name;
}

std::string csvFixture(const std::string& name) {
    return std::string(VANTREL_CSV_FILES) + "/" + name;
}

// The folder is made before each test and removed with its contents after it, so a test may leave
// files behind even when an ASSERT ends it early.
class CommandLine : public ::testing::Test {
  protected:
    // The process id keeps test processes running at the same time out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("vantrel-cli-test-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }
    std::string path(const char* name) const { return (folder / name).string(); }
};

TEST(CommandLineStatus, ResultsWarningsFailuresAndUsageErrors) {
    // Each row expects text on just one stream: the result on standard output with status 0, or
    // the message on standard error with 1 or 2. The failure label is arguments[1], so a row needs
    // at least two arguments.
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::string out;
        std::string err;
    } cases[] = {
        {{"calc", "sqrt", "2"}, 0, "1.4142135623731\n", ""},
        {{"calc", "cbrt", "-8"}, 0, "-2\n", ""},
        {{"calc", "pow", "--", "-2", "3"}, 0, "-8\n", ""},
        {{"calc", "sqrt", "-1"}, 1, "", "底数不能小于0！\n"},
        {{"calc", "root", "请输入被开方数", "2"}, 1, "", "被开方数不能为空！\n"},
        {{"calc", "pow", "-8", "0.5"}, 2, "", "Invalid floating point operation.\n"},
        {{"estimate", "4", "2"}, 1, "", "不能对有理数进行估算！\n"},
        // Unlike the recorder's open, which takes a missing file for an empty one, a missing
        // file to convert is a mistake worth a word.
        {{"export", "/nonexistent/a.cfini"},
         2,
         "",
         "Cannot open file \"/nonexistent/a.cfini\". No such file or directory.\n"},
        {{"import", "/nonexistent/a.csv", "-o", "/nonexistent/a.cfini"},
         2,
         "",
         "Cannot open file \"/nonexistent/a.csv\". No such file or directory.\n"},
    };
    for (const auto& c : cases) {
        const Outcome result = run(c.arguments);
        EXPECT_EQ(result.status, c.status) << c.arguments[1];
        EXPECT_EQ(result.out, c.out) << c.arguments[1];
        EXPECT_EQ(result.err, c.err) << c.arguments[1];
    }
}

TEST(CommandLineStatus, UsageErrorsGiveStatusTwoAndTheUsage) {
    // The first row has no arguments at all, which is why failures here are labelled with the
    // problem and not with an argument.
    const struct {
        std::vector<std::string> arguments;
        std::string problem;
    } cases[] = {
        {{}, "缺少命令 / no command given"},
        {{"add", "1"}, "未知的命令 / unknown command: add"},
        {{"calc", "sqrt"}, "calc sqrt 需要一个数 / needs one number"},
        {{"calc", "root", "8"}, "calc root 需要两个数 / needs two numbers"},
        {{"calc", "log", "8"}, "未知的计算 / unknown computation: log"},
        {{"calc", "sqrt", "--exact", "2"}, "未知的选项 / unknown option: --exact"},
        {{"estimate", "2"},
         "estimate 需要被开方数、根指数和可选的误差 / estimate needs A, N and an optional EPS"},
        {{"export", "a.cfini", "-o"}, "-o 需要一个值 / needs a value"},
        {{"export", "a.cfini", "--kind", "cube"},
         "--kind 只能是 power 或 root / --kind is power or root: cube"},
        {{"import", "a.csv"},
         "import 需要一个 CSV 文件和 -o 记录文件 / import needs one CSV file and -o FILE"},
    };
    for (const auto& c : cases) {
        const Outcome result = run(c.arguments);
        EXPECT_EQ(result.status, 2) << c.problem;
        EXPECT_EQ(result.out, "") << c.problem;
        // Only the first line is compared exactly, since the usage text that follows it is long.
        // It is merely searched for in the next check.
        EXPECT_EQ(result.err.substr(0, result.err.find('\n')), "vantrel-cli: " + c.problem);
        EXPECT_NE(result.err.find(kUsageStart), std::string::npos) << c.problem;
    }
}

TEST(CommandLineStatus, HelpIsInChineseAndEnglish) {
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with(kUsageStart));
    EXPECT_NE(help.out.find("退出状态：0 成功；1 警告"), std::string::npos);
    EXPECT_NE(help.out.find("Exit status: 0 success; 1 a warning"), std::string::npos);
    // Both spellings of the help option have to give the same text, so it is enough to examine one
    // of them.
    EXPECT_EQ(run({"-h"}).out, help.out);
    EXPECT_EQ(run({"--version"}).out, "vantrel-cli 1.2\n");
}

TEST(CommandLineStatus, EstimateWritesTheLinesOrTheResultsFileBytes) {
    // EPS is left out here, so the expected text also fixes the default precision: the search
    // stops at two decimals, between -2.15 and -2.16.
    const Outcome text = run({"estimate", "-10", "3"});
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.out, std::string(50, '*') + "\nx^3=-10.\n\n" +
                            "因为(-2)^3=-8>-10，(-3)^3=-27<-10，所以-2>x>-3。\n"
                            "又因为(-2.1)^3=-9.261>-10，(-2.2)^3=-10.648<-10，所以-2.1>x>-2.2。\n"
                            "又因为(-2.15)^3=-9.938375>-10，(-2.16)^3=-10.077696<-10，所以-2.15>x>-2.16。\n"
                            "因此x大约是-2.15或-2.16。\n");
    // The option stands before the numbers here, and -10 must still be read as a number. In the
    // check below, offset 52 skips the 50 asterisks and a two-byte line end. The 15 bytes from
    // there are 9 for the equation with its line feed, 2 for CR LF and 4 for two GBK characters.
    const Outcome gbk = run({"estimate", "--gbk", "-10", "3", "0"});
    EXPECT_EQ(gbk.status, 0);
    // "因为" in GBK, after the heading's own line feed and its CR LF.
    EXPECT_EQ(gbk.out.substr(52, 15), "x^3=-10.\n\r\n\xD2\xF2\xCE\xAA");
    EXPECT_TRUE(gbk.out.ends_with("\xA1\xA3\r\n"));
}

// The documented example is what a recorder saves (record_file_test checks that).
TEST_F(CommandLine, ExportThenImportGivesTheSameRecordFile) {
    for (const char* name : {"example.cfini"}) {
        const std::string csv = path("table.csv");
        ASSERT_EQ(run({"export", fixture(name), "-o", csv}).status, 0) << name;
        const std::string back = path(name);
        const Outcome imported = run({"import", csv, "-o", back});
        ASSERT_EQ(imported.status, 0) << imported.err;
        // The record went to the file named with -o, so nothing may appear on standard output.
        EXPECT_EQ(imported.out, "");
        EXPECT_EQ(testing::fileBytes(back), testing::fileBytes(fixture(name))) << name;
        // Export has to produce the same bytes whether it writes to a file or to standard output.
        EXPECT_EQ(testing::fileBytes(csv), run({"export", fixture(name)}).out) << name;
    }
}

TEST_F(CommandLine, TheKindComesFromTheNameOrTheOption) {
    const std::string csv = path("t.csv");
    // There is no heading row, so the first line is already data: 9 and 2 give 3 as a root and 81
    // as a power.
    replaceFile(csv, "9,2\n");
    // arguments[3] is the value of -o, so callers must keep the order import, CSV, -o, file. The
    // export is forced to root each time, which fixes the headings. The third column then shows
    // which computation the import stored.
    auto resultOf = [&](std::vector<std::string> arguments) {
        EXPECT_EQ(run(arguments).status, 0);
        return run({"export", arguments[3], "--kind", "root"}).out;
    };
    EXPECT_EQ(resultOf({"import", csv, "-o", path("a.kfini")}),
              "\xEF\xBB\xBF被开方数,根指数,开方根\r\n9,2,3\r\n");
    // The .ini name says nothing about the kind, and without --kind the import computes a power,
    // 9^2 = 81. The next check shows the option overriding that.
    EXPECT_EQ(resultOf({"import", csv, "-o", path("a.ini")}),
              "\xEF\xBB\xBF被开方数,根指数,开方根\r\n9,2,81\r\n");
    EXPECT_EQ(resultOf({"import", csv, "-o", path("b.ini"), "--kind", "root"}),
              "\xEF\xBB\xBF被开方数,根指数,开方根\r\n9,2,3\r\n");
    // This export has no --kind, so the root headings can only come from the .kfini name.
    EXPECT_TRUE(run({"export", path("a.kfini")}).out.starts_with("\xEF\xBB\xBF被开方数"));
}

TEST_F(CommandLine, AnImportThatFailsWritesNoFile) {
    const std::string csv = path("bad.csv");
    // The first row is valid and the second is not. The import must check the whole table before
    // it creates the file, or a record with one row would be left.
    replaceFile(csv, "2,3\nabc,2\n");
    const Outcome result = run({"import", csv, "-o", path("bad.cfini")});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "vantrel-cli: 第2行: 第1列“abc”不是数字！\n");
    EXPECT_FALSE(fs::exists(path("bad.cfini")));
}

// Export writes UTF-8 with a byte order mark, commas and CR LF, whatever the imported file used.
// The third column holds computed results, such as 0.5^-2 = 4.
const std::string kSpreadsheetTable =
    "\xEF\xBB\xBF底数,指数,幂\r\n2,10,1024\r\n-8,3,-512\r\n1.5,2,2.25\r\n0.5,-2,4\r\n";

TEST_F(CommandLine, ImportReadsWhatSpreadsheetsSave) {
    for (const char* name : {"gbk.csv", "utf8.csv", "utf8_bom.csv", "semicolon.csv", "tab.txt"}) {
        const std::string saved = path("t.cfini");
        const Outcome imported = run({"import", csvFixture(name), "-o", saved});
        EXPECT_EQ(imported.status, 0) << name << imported.err;
        EXPECT_EQ(imported.err, "") << name;
        EXPECT_EQ(run({"export", saved}).out, kSpreadsheetTable) << name;
        // Without this, an import that wrote nothing could pass on the file left by the previous
        // name.
        fs::remove(saved);
    }
    // An English heading row is taken as a heading and not as data, and the export puts the
    // Chinese headings in its place.
    ASSERT_EQ(run({"import", csvFixture("english_header.csv"), "-o", path("e.cfini")}).status, 0);
    EXPECT_EQ(run({"export", path("e.cfini")}).out, "\xEF\xBB\xBF底数,指数,幂\r\n2,10,1024\r\n-8,3,-512\r\n");
}

TEST_F(CommandLine, ARefusedImportNamesTheLineAndLeavesTheRecordFileAsItWas) {
    const std::string saved = path("kept.cfini");
    replaceFile(saved, "[main]\r\nTitle=kept\r\n");
    const struct {
        const char* name;
        std::string csv;
        int status;
        std::string err;
    } cases[] = {
        {"a word", testing::fileBytes(csvFixture("bad_cell.csv")), 1,
         "vantrel-cli: 第3行: 第1列“five”不是数字！\n"},
        {"a GBK word", "2,3\r\n\xCE\xE5,2\r\n", 1, "vantrel-cli: 第2行: 第1列“五”不是数字！\n"},
        {"a character GBK cannot hold", "标题 😀,x\n1,2\n😀,2\n", 1,
         "vantrel-cli: 第3行: 第1列“😀”不是数字！\n"},
        {"a result that fails", "Base;Exp\n2;3\n\n0;-1\n", 2,
         "vantrel-cli: 第4行: Floating point division by zero.\n"},
    };
    for (const auto& c : cases) {
        const Outcome result = run({"import", "-", "-o", saved}, c.csv);
        EXPECT_EQ(result.status, c.status) << c.name;
        EXPECT_EQ(result.out, "") << c.name;
        EXPECT_EQ(result.err, c.err) << c.name;
        // All the cases aim at the same file, so it is compared after each one.
        EXPECT_EQ(testing::fileBytes(saved), "[main]\r\nTitle=kept\r\n") << c.name;
    }
}

TEST_F(CommandLine, ADashIsStandardInputForImportAndStandardOutputForO) {
    const std::string csv = testing::fileBytes(csvFixture("gbk.csv"));
    const std::string saved = path("saved.kfini");
    ASSERT_EQ(run({"import", csvFixture("gbk.csv"), "-o", saved}).status, 0);
    // Standard output has no extension to tell the kind, so --kind root is needed to match the
    // .kfini file written above.
    const Outcome piped = run({"import", "-", "-o", "-", "--kind", "root"}, csv);
    EXPECT_EQ(piped.status, 0) << piped.err;
    EXPECT_EQ(piped.out, testing::fileBytes(saved));
    // A dash taken as a file name would create a file called "-" in the working directory.
    EXPECT_FALSE(fs::exists("-"));
    const Outcome exported = run({"export", saved, "-o", "-"});
    EXPECT_EQ(exported.status, 0);
    EXPECT_EQ(exported.out, run({"export", saved}).out);
    EXPECT_FALSE(fs::exists("-"));
}

TEST(CommandLineStatus, HelpDescribesWhatImportReads) {
    const std::string help = run({"--help"}).out;
    // The phrases are matched literally, and one of them spans a line break with its twelve spaces
    // of indentation, so rewrapping the help text can fail this test.
    for (const char* words :
         {"FILE.csv|- -o FILE.cfini|FILE.kfini|FILE.ini|-", "不是有效的\n            UTF-8 时按 GBK 读",
          "逗号、分号或制表符", "vantrel-cli: 第N行: 第M列“…”不是数字！", "GBK when the bytes are not valid",
          "comma, semicolon or tab",
          "As import's CSV file, standard input; as the value of -o, standard output."})
        EXPECT_NE(help.find(words), std::string::npos) << words;
}

// Written over the file it reads, a command would lose that file: refused, the file as it was,
// under whatever name the output reaches it.
TEST_F(CommandLine, TheSameFileAsInputAndOutputIsRefused) {
    const std::string record = path("ex.cfini");
    fs::copy_file(fixture("example.cfini"), record);
    const std::string before = testing::fileBytes(record);
    // The symbolic link's target is relative and resolves inside the folder that holds the link.
    // Together with the hard link, the file can now be reached under three names.
    fs::create_symlink("ex.cfini", path("link.cfini"));
    fs::create_hard_link(record, path("hard.cfini"));
    // The message must quote the output as it was typed, not the file a link leads to, hence the
    // separate field. The import rows pass a record file as CSV, so the refusal has to come before
    // any complaint about its contents.
    const struct {
        std::vector<std::string> arguments;
        std::string output;
    } cases[] = {
        {{"export", record, "-o", record}, record},
        {{"export", record, "-o", path("link.cfini")}, path("link.cfini")},
        {{"export", path("hard.cfini"), "-o", record}, record},
        {{"import", record, "-o", record}, record},
        {{"import", path("link.cfini"), "-o", path("hard.cfini")}, path("hard.cfini")},
    };
    for (const auto& c : cases) {
        const Outcome result = run(c.arguments);
        EXPECT_EQ(result.status, 2) << c.arguments[0] << " -o " << c.output;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err,
                  "输入文件和输出文件是同一个文件 / the input and the output are the same file: " + c.output +
                      ".\n");
        EXPECT_EQ(testing::fileBytes(record), before);
    }
    // Besides the bytes, the links must survive: the symbolic link is not replaced by a file, and
    // both hard-linked names still share one file.
    EXPECT_TRUE(fs::is_symlink(path("link.cfini")));
    EXPECT_EQ(fs::hard_link_count(record), 2u);
}

TEST(CommandLineStatus, QuotedArgumentsAreShownShortAndPrintable) {
    // The escape character would act on a terminal, so it must come back as \x1B. The argument is
    // cut after 64 characters, counted before escaping: 1, the escape character, the three of [2J
    // and 59 of the 100 nines.
    const Outcome result = run({"calc", "sqrt", "1\x1b[2J" + std::string(100, '9')});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "'1\\x1B[2J" + std::string(59, '9') + "…' is not a valid floating point value.\n");
    // Were the line feed printed as it is, the message would break in two and its first line would
    // lack the \x0A compared here.
    const Outcome unknown = run({"calc\n"});
    EXPECT_EQ(unknown.err.substr(0, unknown.err.find('\n')),
              "vantrel-cli: 未知的命令 / unknown command: calc\\x0A");
}

// A record file torn by a save killed while it rewrote the file in place is completed before
// export reads it: its rows are never half old and half new.
TEST_F(CommandLine, ExportCompletesASaveThatAKillCutShort) {
    const std::string record = path("torn.cfini");
    // RowCount is one more than the number of data rows, as it counts the heading row too. The
    // result cells are empty, so only the operand tells an old row from a new one.
    auto rows = [](const char* operand) {
        std::string bytes = "[main]\r\nRowCount=60001\r\n";
        for (int row = 1; row <= 60000; ++row)
            bytes += "[" + std::to_string(row) + "]\r\n1=" + operand + "\r\n2=2\r\n3=\r\n";
        return bytes;
    };
    replaceFile(record, rows("1"));
    // The second link makes the save rewrite the file in place instead of swapping in a new one,
    // which is what allows a torn file. Export is then given this other name, so the unfinished
    // save must be found from either.
    fs::create_hard_link(record, path("link.cfini"));
    ASSERT_TRUE(testing::saveKilledAt(record, rows("22"), 750));
    const Outcome exported = run({"export", path("link.cfini")});
    EXPECT_EQ(exported.status, 0) << exported.err;
    // One heading line and 60000 rows make 60001 line feeds. The checks after it make sure that no
    // row still has the old operand 1 and that the last row has the new 22.
    EXPECT_EQ(std::count(exported.out.begin(), exported.out.end(), '\n'), 60001);
    EXPECT_EQ(exported.out.find("\r\n1,2,"), std::string::npos);
    EXPECT_TRUE(exported.out.ends_with("\r\n22,2,\r\n"));
}

} // namespace
} // namespace vantrel
