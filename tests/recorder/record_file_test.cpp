/*
 * Exercises saving, opening and appending of record files against expected bytes, table contents
 * and error texts. A test fills a table and its properties, saves them into a temporary folder or
 * parses a text held in memory, then opens or appends the result and compares rows, layout and
 * properties. Fixture files are only read in place; a test that overwrites one copies it into the
 * folder first. The later tests break a command off by cancelling, by size limits or by a full
 * disk, and check that the old document or file is intact and no stray file is left.
 */
#include "recorder/record_file.h"

#include "common/failure.h"
#include "common/file_io.h"
#include "common/gbk.h"
#include "common/number_text.h"
#include "support/expect_message.h"
#include "support/file_bytes.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vantrel {
namespace {

namespace fs = std::filesystem;

// VANTREL_RECORD_FILES must be a string literal supplied by the build, naming the folder of sample
// files. Tests that write copy the sample into their own folder first, so the samples stay the
// same for the other tests.
std::string fixture(const char* name) {
    return std::string(VANTREL_RECORD_FILES) + "/" + name;
}

// The two parts that open and save take together. As the tests below show, a new one has 10 rows,
// a height of 214, a width of 478, a row height of 20 and column widths of 30, 120, 120 and 180;
// several expectations rest on these defaults.
struct Document {
    RecordTable table;
    DocumentProperties properties;
};

// The power recorder right after it was first shown: rows numbered, the spare row too.
void showLikeAtStart(RecordTable& table) {
    table.numberRows(1, table.rowCount());
}

// Fills columns 1 to 3 only. Column 0 holds the row number and is left alone, so a test that
// expects numbers there gets them from numberRows, open or appendRows.
void fillRow(RecordTable& table, int row, std::string_view a, std::string_view b, std::string_view c) {
    table.setCell(1, row, a);
    table.setCell(2, row, b);
    table.setCell(3, row, c);
}

// Copies a row with its number first, so that a comparison covers the numbering as well as the
// three operands. It is also used for rows past the row count, which read as empty texts unless
// something was stored there.
std::vector<std::string> row(const RecordTable& table, int r) {
    return {std::string(table.cell(0, r)), std::string(table.cell(1, r)), std::string(table.cell(2, r)),
            std::string(table.cell(3, r))};
}

class RecordFiles : public ::testing::Test {
  protected:
    // The process id keeps test programs running at the same time out of each other's folder.
    // Tests within one process share the name, which works because TearDown removes the folder
    // before the next test creates it.
    fs::path folder = fs::temp_directory_path() / ("vantrel-record-file-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override {
        // Deleting entries needs write and search rights on the folder itself, so the owner's
        // rights are added back before remove_all.
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder);
    }
    std::string path(const char* name) const { return (folder / name).string(); }
    // Counts the direct children of the folder, not those of subfolders. Tests compare it with the
    // number of files they made, so a temporary file left behind by a failed save shows up.
    std::size_t entries() const {
        return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
    }
};

// Comparing raw bytes pins down what a round trip cannot see: line ends, code page, key order and
// how empty values are written.
TEST_F(RecordFiles, SavesTheExampleByteForByte) {
    Document doc;
    showLikeAtStart(doc.table);
    fillRow(doc.table, 1, "2", "10", "1024");
    saveRecordFile(path("example.cfini"), doc.table, doc.properties);
    EXPECT_EQ(testing::fileBytes(path("example.cfini")), testing::fileBytes(fixture("example.cfini")));
}

TEST_F(RecordFiles, SaveThenOpenGivesBackTheDocument) {
    Document saved;
    // The rows are not numbered here, yet the opened table is expected to show 1 to 5 in column 0:
    // opening numbers the rows itself.
    saved.table.setRowCount(5);
    fillRow(saved.table, 1, "2", "10", "1024");
    // The operand "幂 [1]" holds what looks like a section header; inside a value it must not start
    // a section.
    fillRow(saved.table, 3, "乘方", "指数：二", "幂 [1]");
    fillRow(saved.table, 5, "spare", "", "row");
    saved.table.layout = {300, 600, 25, {0, 100, 110, 250}};
    // Four lines, the third of them empty, give IntroLines=4. In GBK the second bytes of 乕, 乗 and
    // 乚 are 5B, 5C and 5D, the ASCII codes of the brackets and the backslash, so code that
    // examines single bytes could mistake them for syntax.
    saved.properties = {"实验一", "幂", "", "第一组\n第二行：乕乗乚癆\n\n最后"};
    saveRecordFile(path("doc.cfini"), saved.table, saved.properties);

    Document opened;
    // The target starts larger than the file and with old text in row 4, which the saved table
    // leaves empty. Opening must therefore both shrink the table from 20 rows to 5 and clear the
    // old texts.
    opened.table.setRowCount(20);
    fillRow(opened.table, 4, "old", "old", "old");
    // The kind supplies a title and an intro only where the file has none, so opening as Root
    // leaves the saved ones as they are.
    RecordFile::read(path("doc.cfini")).open(RecorderKind::Root, opened.table, opened.properties);

    EXPECT_EQ(opened.table.rowCount(), 5);
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(row(opened.table, r),
                  (std::vector<std::string>{integerText(r), std::string(saved.table.cell(1, r)),
                                            std::string(saved.table.cell(2, r)),
                                            std::string(saved.table.cell(3, r))}))
            << "row " << r;
    }
    EXPECT_EQ(opened.table.layout.height, 300);
    EXPECT_EQ(opened.table.layout.width, 600);
    EXPECT_EQ(opened.table.layout.defaultRowHeight, 25);
    EXPECT_EQ(opened.table.layout.columnWidths, (std::array<int, 4>{0, 100, 110, 250}));
    EXPECT_EQ(opened.properties.title, "实验一");
    EXPECT_EQ(opened.properties.subject, "幂");
    EXPECT_EQ(opened.properties.author, "");
    EXPECT_EQ(opened.properties.intro, "第一组\n第二行：乕乗乚癆\n\n最后");

    // A plain INI reader sees the intro's first line under "Intro".
    const std::string bytes = testing::fileBytes(path("doc.cfini"));
    // The literal is UTF-8 in this source while the file is GBK, so it is converted before the
    // search.
    EXPECT_NE(bytes.find(utf8ToGbk("Intro=第一组\r\nIntroLines=4\r\nIntro.2=第二行")), std::string::npos);
}

TEST_F(RecordFiles, EmptyPropertiesDifferFromMissingOnes) {
    Document doc;
    RecordFile::read(fixture("example.cfini")).open(RecorderKind::Power, doc.table, doc.properties);
    EXPECT_EQ(doc.properties.title, "");
    EXPECT_EQ(doc.properties.intro, "");
    EXPECT_EQ(row(doc.table, 1), (std::vector<std::string>{"1", "2", "10", "1024"}));

    Document missing;
    // Filled beforehand so that a value merely left over would be noticed. Missing title and intro
    // become the recorder's name for the given kind, while missing subject and author become
    // empty.
    missing.properties = {"t", "s", "a", "i"};
    RecordFile("[main]\r\nRowCount=3\r\n").open(RecorderKind::Root, missing.table, missing.properties);
    EXPECT_EQ(missing.properties.title, "开方记录器");
    EXPECT_EQ(missing.properties.subject, "");
    EXPECT_EQ(missing.properties.author, "");
    EXPECT_EQ(missing.properties.intro, "开方记录器");
}

TEST_F(RecordFiles, KeysAreFoundWhateverTheirCase) {
    Document doc;
    // Opened as Power despite its extension and title: the kind is taken from the caller and not
    // checked against the file.
    RecordFile::read(fixture("three_rows.kfini")).open(RecorderKind::Power, doc.table, doc.properties);
    EXPECT_EQ(doc.table.rowCount(), 4);
    EXPECT_EQ(doc.table.layout.height, 300);
    EXPECT_EQ(doc.table.layout.columnWidths, (std::array<int, 4>{40, 100, 110, 200}));
    EXPECT_EQ(doc.properties.title, "开方实验");
    EXPECT_EQ(doc.properties.author, "张三");
    EXPECT_EQ(row(doc.table, 2), (std::vector<std::string>{"2", "27", "3", "3"}));
    // The count takes in the spare row: three records and one empty row make 4.
    EXPECT_EQ(RecordFile::read(fixture("three_rows.kfini")).appendCount(), 4);
}

// Rows come from the first section of their number, written as the file writes it; a row
// the file lacks is emptied, whatever the table held before; "main" may come last.
TEST_F(RecordFiles, EachRowIsReadFromTheFirstSectionOfItsNumber) {
    Document doc;
    showLikeAtStart(doc.table);
    for (int r = 1; r <= 5; ++r)
        fillRow(doc.table, r, "old", "old", "old");
    // Row 2 comes from the first [2], so "second" is ignored. Blanks inside the brackets of [ 3 ]
    // do not matter, but [01] is not row 1, whose first operand stays empty. Of the two keys 3 in
    // [1] the first wins, and the first main section, whatever its case, sets 4 rows rather than
    // 7.
    RecordFile("[2]\r\n1=first\r\n[ 3 ]\r\n2=spaced\r\n[2]\r\n1=second\r\n[01]\r\n1=not a row\r\n"
               "[1]\r\n3=last\r\n3=later\r\n[Main]\r\nrowcount=4\r\n[main]\r\nRowCount=7\r\n")
        .open(RecorderKind::Power, doc.table, doc.properties);
    EXPECT_EQ(doc.table.rowCount(), 4);
    EXPECT_EQ(row(doc.table, 1), (std::vector<std::string>{"1", "", "", "last"}));
    EXPECT_EQ(row(doc.table, 2), (std::vector<std::string>{"2", "first", "", ""}));
    EXPECT_EQ(row(doc.table, 3), (std::vector<std::string>{"3", "", "spaced", ""}));
    EXPECT_EQ(row(doc.table, 4), (std::vector<std::string>{"4", "", "", ""}));
    // Beyond RowCount the table keeps what it held.
    EXPECT_EQ(row(doc.table, 5), (std::vector<std::string>{"5", "old", "old", "old"}));
}

TEST_F(RecordFiles, A3000ByteCellComesBackCutTo2047Bytes) {
    Document doc;
    // A digit takes one byte in GBK and in UTF-8 alike, so the length counts the same on both
    // sides and the cut cannot fall inside a character.
    const std::string longText(3000, '9');
    doc.table.setCell(1, 1, longText);
    saveRecordFile(path("long.cfini"), doc.table, doc.properties);
    Document opened;
    RecordFile::read(path("long.cfini")).open(RecorderKind::Power, opened.table, opened.properties);
    EXPECT_EQ(opened.table.cell(1, 1), longText.substr(0, 2047));
}

TEST_F(RecordFiles, AppendAddsTheFileRowsBelowTheSpareRow) {
    const struct {
        const char* file;
        // The new total is the 10 rows already there plus the file's count. A file with a count of
        // 4 gives 14, one without RowCount counts as 9 and gives 19, and a count of 0 leaves 10.
        int rowCount;
        std::vector<std::vector<std::string>> rows; // rows 10 onward
    } cases[] = {
        {"three_rows.kfini",
         14,
         {{"10", "", "", ""},
          {"11", "8", "3", "2"},
          {"12", "27", "3", "3"},
          {"13", "16", "4", "2"},
          {"14", "", "", ""}}},
        {"no_rowcount.ini",
         19,
         {{"10", "", "", ""},
          {"11", "a1", "b1", "c1"},
          {"12", "a2", "b2", "c2"},
          {"19", "a9", "b9", "c9"},
          {"", "", "", ""}}},
        {"rowcount_zero.ini", 10, {{"10", "", "", ""}, {"", "", "", ""}}},
    };
    for (const auto& c : cases) {
        Document doc;
        showLikeAtStart(doc.table);
        // Only rows 1 to 9 are filled, so row 10 is the empty spare row. Appending leaves it in
        // place and starts at row 11.
        for (int r = 1; r <= 9; ++r)
            fillRow(doc.table, r, "x" + integerText(r), "y", "z");
        const RecordFile file = RecordFile::read(fixture(c.file));
        file.checkAppend(doc.table);
        file.appendRows(doc.table);
        EXPECT_EQ(doc.table.rowCount(), c.rowCount) << c.file;
        EXPECT_EQ(row(doc.table, 9), (std::vector<std::string>{"9", "x9", "y", "z"})) << c.file;
        for (const auto& expected : c.rows) {
            // An empty number in the expectation stands for the first row past the new end, for
            // example row 20 when the count is 19. It needs this case of its own because std::stoi
            // throws on an empty text.
            const int r = expected[0].empty() ? c.rowCount + 1 : std::stoi(expected[0]);
            EXPECT_EQ(row(doc.table, r), expected) << c.file << " row " << r;
        }
        EXPECT_EQ(doc.properties.title, "") << c.file; // properties only when asked for
        EXPECT_EQ(doc.table.layout.height, 214) << c.file;
    }
}

// While the user answers the append's questions, the file may be replaced or removed: the
// rows appended are still those of the file that was checked.
TEST_F(RecordFiles, AppendAddsTheRowsOfTheFileItChecked) {
    fs::copy_file(fixture("three_rows.kfini"), path("chosen.kfini"));
    // The object keeps the contents read here. Replacing the file below, and then removing it,
    // must have no effect on later calls.
    const RecordFile file = RecordFile::read(path("chosen.kfini"));
    Document other;
    fillRow(other.table, 1, "other", "file", "");
    saveRecordFile(path("chosen.kfini"), other.table, other.properties);

    Document doc;
    file.checkAppend(doc.table);
    file.appendRows(doc.table);
    EXPECT_EQ(doc.table.rowCount(), 14);
    EXPECT_EQ(row(doc.table, 11), (std::vector<std::string>{"11", "8", "3", "2"}));

    fs::remove(path("chosen.kfini"));
    Document again;
    // Appending to a second table shows that the object can be used repeatedly. Its row 13 is the
    // file's row 3 placed after the 10 rows of a new table.
    file.appendRows(again.table);
    EXPECT_EQ(row(again.table, 13), (std::vector<std::string>{"13", "16", "4", "2"}));
}

TEST_F(RecordFiles, AppendTakesLayoutAndPropertiesOnlyWhenApplied) {
    Document doc;
    const RecordFile file = RecordFile::read(fixture("three_rows.kfini"));
    // Layout and properties are applied by separate calls, each on its own part of the document,
    // so a caller can take one without the other or neither.
    file.applyLayout(doc.table.layout);
    file.applyProperties(RecorderKind::Power, doc.properties);
    EXPECT_EQ(doc.table.layout.width, 600);
    EXPECT_EQ(doc.table.rowCount(), 10); // the file's RowCount is never applied by append
    EXPECT_EQ(doc.properties.intro, "三行");
}

TEST_F(RecordFiles, ANegativeRowcountAppendsNothing) {
    Document doc;
    // A negative count is treated as 0, not as a missing one, which would count as 9. The section
    // [1] is present to show that its text does not reach row 11.
    const RecordFile file("[main]\r\nrowcount=-5\r\n[1]\r\n1=x\r\n");
    file.appendRows(doc.table);
    EXPECT_EQ(doc.table.rowCount(), 10);
    EXPECT_EQ(doc.table.cell(1, 11), "");
}

TEST_F(RecordFiles, OverwritingALongerFileKeepsItsOtherLines) {
    fs::copy_file(fixture("longer.cfini"), path("longer.cfini"));
    Document doc;
    // The copied file has sections beyond row 6. Saving rewrites the keys it owns and leaves other
    // lines in place, so the comment at the top, rows 7 and 21 and the foreign section must all
    // survive.
    doc.table.setRowCount(6);
    fillRow(doc.table, 1, "1", "2", "1");
    doc.properties = {"短文件", "", "", "单行"};
    saveRecordFile(path("longer.cfini"), doc.table, doc.properties);

    const std::string bytes = gbkToUtf8(testing::fileBytes(path("longer.cfini")));
    // Everything before the first row section is compared whole. Intro.2 and Intro.3 remain from
    // the longer text, and IntroLines=1 is what keeps a reader from taking them for part of the
    // new one.
    EXPECT_EQ(bytes.substr(0, bytes.find("[1]")),
              "; 手工添加的说明\r\n"
              "[main]\r\nTitle=短文件\r\nSubject=\r\nAuthor=\r\nIntro=单行\r\n"
              "IntroLines=1\r\nIntro.2=第二行\r\nIntro.3=第三行\r\n"
              "RowCount=6\r\nHeight=214\r\nWidth=478\r\nDefaultRowHeight=20\r\n"
              "colwidth0=30\r\ncolwidth1=120\r\ncolwidth2=120\r\ncolwidth3=180\r\n"
              "\r\n");
    EXPECT_NE(bytes.find("[6]\r\n1=\r\n2=\r\n3=\r\n[7]\r\n1=old7\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("[21]\r\n1=old21\r\n2=\r\n3=\r\n\r\n[备注]\r\n说明=保留这一节\r\n"),
              std::string::npos);

    Document opened;
    RecordFile::read(path("longer.cfini")).open(RecorderKind::Power, opened.table, opened.properties);
    EXPECT_EQ(opened.table.rowCount(), 6);
    EXPECT_EQ(opened.table.cell(1, 7), "");     // never read past RowCount
    EXPECT_EQ(opened.properties.intro, "单行"); // the stale Intro.2 and Intro.3 are not read
}

TEST_F(RecordFiles, AShorterIntroNeverPicksUpStaleLines) {
    Document doc;
    doc.properties.intro = "1\n2\n3\n4";
    saveRecordFile(path("intro.cfini"), doc.table, doc.properties);
    // The second save goes over the first, so Intro.3 and Intro.4 may still be in the file; the
    // new count of 2 ends the reading before them.
    doc.properties.intro = "a\nb";
    saveRecordFile(path("intro.cfini"), doc.table, doc.properties);
    Document opened;
    RecordFile::read(path("intro.cfini")).open(RecorderKind::Power, opened.table, opened.properties);
    EXPECT_EQ(opened.properties.intro, "a\nb");
}

TEST_F(RecordFiles, IntroLinesAreReadUpToTheirCountAndTheFirstGap) {
    // In the first case neither key order nor letter case matters, the first Intro.2 wins, and an
    // empty Intro.4 still adds a line, hence the final newline. The second stops at its count of
    // 3. The third stops at the missing Intro.3 despite a count of 9. Without a count only Intro
    // is read. Intro.02 does not stand for Intro.2, so the last case has its gap at once.
    const struct {
        const char* main;
        const char* intro;
    } cases[] = {
        {"Intro=a\r\nIntroLines=4\r\nintro.3=c\r\nIntro.2=b\r\nINTRO.2=x\r\nIntro.4=\r\n", "a\nb\nc\n"},
        {"Intro=a\r\nIntroLines=3\r\nIntro.2=b\r\nIntro.3=c\r\nIntro.4=stale\r\n", "a\nb\nc"},
        {"Intro=a\r\nIntroLines=9\r\nIntro.2=b\r\nIntro.4=after a gap\r\n", "a\nb"},
        {"Intro=a\r\nIntro.2=no count\r\n", "a"},
        {"Intro=a\r\nIntroLines=3\r\nIntro.02=b\r\nIntro.3=c\r\n", "a"},
    };
    for (const auto& c : cases) {
        Document doc;
        RecordFile(std::string("[main]\r\n") + c.main).open(RecorderKind::Power, doc.table, doc.properties);
        EXPECT_EQ(doc.properties.intro, c.intro) << c.main;
    }
}

TEST_F(RecordFiles, AReadOnlyTargetGivesTheErrorAndKeepsTheFile) {
    fs::copy_file(fixture("example.cfini"), path("ro.cfini"));
    // Only the file loses its write permission, not the folder. A rename over it needs rights on
    // the folder alone, so the save has to respect the permissions of the target itself.
    fs::permissions(path("ro.cfini"), fs::perms::owner_read | fs::perms::group_read);
    Document doc;
    fillRow(doc.table, 1, "3", "3", "27");
    EXPECT_THROW_MSG(saveRecordFile(path("ro.cfini"), doc.table, doc.properties), Failure,
                     "Unable to write to " + path("ro.cfini") + ". Permission denied");
    EXPECT_EQ(testing::fileBytes(path("ro.cfini")), testing::fileBytes(fixture("example.cfini")));
    EXPECT_EQ(entries(), 1u);
}

TEST_F(RecordFiles, AFileThatCannotBeReadIsNotOpened) {
    // On Linux a directory can be opened for reading and fails only when it is read, so a
    // successful open does not prove that there is a file to parse.
    fs::create_directory(path("folder.cfini"));
    EXPECT_THROW_MSG(RecordFile::read(path("folder.cfini")), Failure,
                     "Cannot open file \"" + path("folder.cfini") + "\". Is a directory");
    EXPECT_THROW_MSG(RecordFile::read(path("missing.cfini")), Failure,
                     "Cannot open file \"" + path("missing.cfini") + "\". No such file or directory");
    // Nor is it overwritten, which would lose whatever it holds.
    Document doc;
    EXPECT_THROW_MSG(saveRecordFile(path("folder.cfini"), doc.table, doc.properties), Failure,
                     "Unable to write to " + path("folder.cfini") + ". Is a directory");
}

TEST_F(RecordFiles, ValuesOutOfRangeAreHeldWithinSensibleBounds) {
    Document doc;
    RecordFile::read(fixture("out_of_range.ini")).open(RecorderKind::Power, doc.table, doc.properties);
    EXPECT_EQ(doc.table.rowCount(), 2);
    EXPECT_EQ(doc.table.cell(1, 1), "only");
    EXPECT_EQ(doc.table.cell(0, 2), "2"); // the spare row
    // Height, width and row height are held at 1 or more, while a column may go down to 0 and up
    // to 30000.
    EXPECT_EQ(doc.table.layout.height, 1);
    EXPECT_EQ(doc.table.layout.width, 1);
    EXPECT_EQ(doc.table.layout.defaultRowHeight, 1);
    EXPECT_EQ(doc.table.layout.columnWidths, (std::array<int, 4>{0, 30000, 0, 180}));
}

TEST_F(RecordFiles, SizesBeyondWhatTheDialogsAcceptAreHeldAtTheirLargest) {
    Document doc;
    // Height and width are held at 30000 and the row height at 200. A column of 99999 becomes
    // 30000, and one of exactly 30000 is kept. Columns 1 and 3 are not in the text and come out
    // with the defaults 120 and 180.
    RecordFile("[main]\r\nHeight=2000000000\r\nWidth=30001\r\nDefaultRowHeight=1048576\r\n"
               "colwidth0=99999\r\ncolwidth2=30000\r\n")
        .applyLayout(doc.table.layout);
    EXPECT_EQ(doc.table.layout, (TableLayout{30000, 30000, 200, {30000, 120, 30000, 180}}));
}

// What is no regular file is refused at once, whatever the extension says.
TEST_F(RecordFiles, ANamedPipeIsNeitherOpenedNorReplaced) {
    const std::string pipe = path("pipe.cfini");
    // Opening a pipe for reading normally blocks until a writer appears, so a missing check on the
    // file type would hang this test rather than fail it.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    EXPECT_THROW_MSG(RecordFile::read(pipe), Failure, "Cannot open file \"" + pipe + "\". Is a named pipe");
    Document doc;
    EXPECT_THROW_MSG(saveRecordFile(pipe, doc.table, doc.properties), Failure,
                     "Unable to write to " + pipe + ". Is a named pipe");
    EXPECT_TRUE(fs::is_fifo(pipe));
}

TEST_F(RecordFiles, AFileLargerThanTheLimitIsRefusedWithAWarning) {
    const std::string big = path("big.cfini");
    { std::ofstream(big) << "[main]\r\n"; }
    // The block above closes the stream first, so the header is written before the size is set.
    // Growing the file this way leaves a hole on file systems that support sparse files, so a
    // gigabyte need not be written. The size is one byte over the limit.
    fs::resize_file(big, kMaxRecordFileBytes + 1);
    EXPECT_THROW_MSG(RecordFile::read(big), Warning, "记录文件过大，不能超过1024MB！");
}

TEST_F(RecordFiles, TooManyRowsAreRefusedWithNothingChanged) {
    const std::string warning = "记录文件的行数过多，表格的总行数不能超过9999999行！";
    Document doc;
    showLikeAtStart(doc.table);
    fillRow(doc.table, 1, "2", "10", "1024");
    // Recognisable values in properties, rows and layout reveal a partial open: the row count has
    // to be checked before anything is assigned.
    doc.properties = {"t", "s", "a", "i"};
    EXPECT_THROW_MSG(
        RecordFile::read(fixture("too_many_rows.ini")).open(RecorderKind::Power, doc.table, doc.properties),
        Warning, warning);
    EXPECT_EQ(doc.table.rowCount(), 10);
    EXPECT_EQ(doc.table.layout.height, 214);
    EXPECT_EQ(doc.properties.title, "t");
    EXPECT_EQ(row(doc.table, 1), (std::vector<std::string>{"1", "2", "10", "1024"}));

    // With 8 rows left, a count of 8 just fits and 9 is one too many. A missing RowCount counts as
    // 9, so it is refused as well.
    doc.table.setRowCount(RecordTable::kMaxRowCount - 8);
    EXPECT_NO_THROW(RecordFile("[main]\r\nrowcount=8\r\n").checkAppend(doc.table));
    EXPECT_THROW_MSG(RecordFile("[main]\r\nrowcount=9\r\n").checkAppend(doc.table), Warning, warning);
    EXPECT_THROW_MSG(RecordFile("[main]\r\n").checkAppend(doc.table), Warning, warning);
}

// Runs `body` in a child process and returns its exit code, so that limits set there stay there.
int inChild(const std::function<int()>& body) {
    const pid_t child = ::fork();
    // _exit ends the child without running exit handlers or flushing buffers copied from the
    // parent, and keeps it from going on with the remaining tests.
    if (child == 0) ::_exit(body());
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by a signal has no exit code; 100 stands for that and differs from the codes
    // 0, 1 and 2 that the caller returns.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

void fillRows(Document& doc, int rows) {
    // One row more than is filled, so the last is an empty spare row: 40000 filled rows are saved
    // with a row count of 40001.
    doc.table.setRowCount(rows + 1);
    for (int r = 1; r <= rows; ++r)
        fillRow(doc.table, r, "123.456", "7", "2.50107760059428E14");
}

// The user presses 取消 at the `at`-th report.
class CancelAt final : public Progress {
  public:
    explicit CancelAt(int at) : at_(at) {}
    void reach(std::uint64_t, std::uint64_t) override {
        // Counts the reports and ignores how far the work has come. The exception is thrown once,
        // at the exact report, and leaves through the command under test; if the command makes
        // fewer reports, it runs to its end.
        if (++reports_ == at_) throw Cancelled();
    }
    int reports() const { return reports_; }

  private:
    int at_;
    int reports_ = 0;
};

// What a document holds, for telling whether a command changed it.
std::vector<std::string> snapshot(const Document& doc) {
    std::vector<std::string> texts{doc.properties.title, doc.properties.intro,
                                   std::to_string(doc.table.rowCount()),
                                   std::to_string(doc.table.layout.defaultRowHeight)};
    // Goes by the stored rows rather than the row count, so texts kept past the visible end are
    // compared too. The extra row would show a text added just behind them.
    for (int r = 0; r <= doc.table.storedRows() + 1; ++r)
        for (const std::string& cell : row(doc.table, r))
            texts.push_back(cell);
    return texts;
}

TEST_F(RecordFiles, ACancelledOpenOrAppendChangesNothing) {
    Document big;
    fillRows(big, 40000);
    big.table.layout.defaultRowHeight = 33;
    saveRecordFile(path("big.cfini"), big.table, big.properties);

    Document doc;
    doc.table.setRowCount(12);
    fillRow(doc.table, 1, "kept", "2", "x");
    // Row 15 lies outside the 12 rows but still holds text. A cancelled command has to leave such
    // texts alone as well, and the snapshot includes them.
    fillRow(doc.table, 15, "past the rows", "", ""); // kept whatever the row count
    doc.properties = {"标题", "", "", "简介"};
    const std::vector<std::string> before = snapshot(doc);
    // Cancelled while reading the bytes, and twice while reading the rows.
    for (int at : {1, 2, 3}) {
        // One counter serves both read and open, so its reports run on from the first call into
        // the second.
        CancelAt cancel(at);
        EXPECT_THROW(RecordFile::read(path("big.cfini"), cancel)
                         .open(RecorderKind::Power, doc.table, doc.properties, cancel),
                     Cancelled);
        EXPECT_EQ(snapshot(doc), before) << at;
        CancelAt appendCancel(at);
        EXPECT_THROW(RecordFile::read(path("big.cfini"), appendCancel).appendRows(doc.table, appendCancel),
                     Cancelled);
        EXPECT_EQ(snapshot(doc), before) << at;
    }

    // Opened in full, the rows past the file's keep their texts.
    RecordFile::read(path("big.cfini")).open(RecorderKind::Power, doc.table, doc.properties);
    EXPECT_EQ(doc.table.rowCount(), 40001);
    EXPECT_EQ(doc.table.layout.defaultRowHeight, 33);
    EXPECT_EQ(doc.table.cell(1, 40000), "123.456");
}

TEST_F(RecordFiles, ACancelledSaveLeavesTheOldFile) {
    fs::copy_file(fixture("example.cfini"), path("kept.cfini"));
    Document doc;
    fillRows(doc, 40000);
    // Cancels at the first report, then at the second, and so on until a save completes, so every
    // report is tried as the point of cancelling. With N reports the save succeeds at N + 1, which
    // is why the reports counted then equal at - 1.
    for (int at = 1;; ++at) {
        CancelAt cancel(at);
        try {
            saveRecordFile(path("kept.cfini"), doc.table, doc.properties, cancel);
        } catch (const Cancelled&) {
            EXPECT_EQ(testing::fileBytes(path("kept.cfini")), testing::fileBytes(fixture("example.cfini")))
                << at;
            // The old file must be the only entry: a cancelled save also clears away whatever it
            // had written beside it.
            EXPECT_EQ(entries(), 1u) << at;
            continue;
        }
        // Past the last report there is nothing left to cancel: the save went through.
        EXPECT_GT(at, 3);
        EXPECT_EQ(cancel.reports(), at - 1);
        break;
    }
    Document saved;
    RecordFile::read(path("kept.cfini")).open(RecorderKind::Power, saved.table, saved.properties);
    EXPECT_EQ(saved.table.rowCount(), 40001);
}

// The kernel cuts the write short at the file size limit, as a full disk does.
TEST_F(RecordFiles, ASaveCutShortByTheFileSizeLimitKeepsTheOldFile) {
    fs::copy_file(fixture("example.cfini"), path("big.cfini"));
    Document doc;
    fillRows(doc, 20000);
    const int result = inChild([&] {
        // By default SIGXFSZ would kill the child at the limit. When it is ignored, the write
        // fails with an error instead, which the save can report as "File too large".
        std::signal(SIGXFSZ, SIG_IGN);
        // The 20000 rows hold 27 bytes of operand text each, 540000 bytes without keys and
        // headers, so the save is sure to pass 65536 bytes.
        rlimit limit{65536, 65536};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            saveRecordFile(path("big.cfini"), doc.table, doc.properties);
        } catch (const Failure& failure) {
            // A failed expectation in the child would not reach the parent's test result, so the
            // outcome travels as the exit code: 0 for the expected message, 2 for another one, 1
            // for a save that went through.
            return std::string(failure.what()) ==
                           "Unable to write to " + path("big.cfini") + ". File too large"
                       ? 0
                       : 2;
        }
        return 1;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(testing::fileBytes(path("big.cfini")), testing::fileBytes(fixture("example.cfini")));
    EXPECT_EQ(entries(), 1u);
}

// A real full disk: a 64 KiB tmpfs, where the system lets this test mount one.
TEST_F(RecordFiles, ASaveOnAFullDiskKeepsTheOldFile) {
    const fs::path disk = folder / "disk";
    fs::create_directory(disk);
    // The mount is tried only as root, and may be refused even then, for example in a container.
    // Either way the test is skipped rather than failed.
    if (::geteuid() != 0 || ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here";
    // Unmounts when the test body ends, by an exception too. This comes before TearDown, whose
    // remove_all could not delete a folder that is still a mount point. It is declared after the
    // skip, so it only runs once the mount has succeeded.
    struct Unmount {
        const fs::path& disk;
        ~Unmount() { ::umount(disk.c_str()); }
    } unmount{disk};
    const std::string target = (disk / "full.cfini").string();
    fs::copy_file(fixture("example.cfini"), target);
    Document doc;
    fillRows(doc, 20000);
    EXPECT_THROW_MSG(saveRecordFile(target, doc.table, doc.properties), Failure,
                     "Unable to write to " + target + ". No space left on device");
    EXPECT_EQ(testing::fileBytes(target), testing::fileBytes(fixture("example.cfini")));
    EXPECT_EQ(std::distance(fs::directory_iterator(disk), fs::directory_iterator()), 1);
}

// A save that 打开 would refuse is refused too, before the file is touched; the limit a test
// gives stands in for the 1024 MB a real one takes. An old file whose lines a save keeps can
// take the new one past it too.
TEST_F(RecordFiles, ASaveThatOpenWouldRefuseIsRefusedBeforeTheFileIsTouched) {
    Document doc;
    fillRows(doc, 100);
    // Built against an empty IniFile, this is exactly what a save to a new file writes, so its
    // size gives the limit to the byte.
    const std::string fits = recordFileBytes(doc.table, doc.properties, IniFile());
    for (const bool exists : {false, true}) {
        const std::string file = path(exists ? "old.cfini" : "new.cfini");
        const std::string old = "; a line of its own\r\n";
        if (exists) replaceFile(file, old);
        // The old file's comment line is kept by the save and adds its 21 bytes. One byte below
        // this sum must be refused, and the sum itself accepted, so the limit is inclusive.
        const std::uint64_t limit = fits.size() + (exists ? old.size() : 0);
        EXPECT_THROW_MSG(saveRecordFile(file, doc.table, doc.properties, noProgress(), limit - 1), Warning,
                         "记录文件过大，不能超过1024MB！");
        if (exists) {
            EXPECT_EQ(testing::fileBytes(file), old);
        } else {
            EXPECT_FALSE(fs::exists(file));
        }
        // The order of the two rounds matters: the first leaves new.cfini behind, so after the
        // refusal in the second there are two files, while after the first refusal there is none.
        EXPECT_EQ(entries(), exists ? 2u : 0u);
        saveRecordFile(file, doc.table, doc.properties, noProgress(), limit);
        EXPECT_EQ(fs::file_size(file), limit);
    }
}

TEST_F(RecordFiles, TheFirstPlaceGbkCannotHoldIsFoundInTheOrderOfTheFile) {
    const struct {
        const char* name;
        DocumentProperties properties;
        // Each text goes into column 1 of its row in a new table of 10 rows, so row 10 is the
        // spare row and row 11 is past the end.
        std::vector<std::pair<int, std::string>> cells; // row, operand
        std::optional<std::string> place;
        std::vector<std::string> characters;
    } cases[] = {
        {"all GBK", {"标题", "主题", "作者", "简介\n第二行"}, {{1, "底数"}}, std::nullopt, {}},
        {"title", {"标题 😀 ☃ ñ", "", "", ""}, {}, "标题", {"😀", "☃", "ñ"}},
        {"subject before author", {"", "☃", "ñ", ""}, {}, "主题", {"☃"}},
        {"intro, second line", {"", "", "", "a\n😀"}, {}, "简介", {"😀"}},
        {"properties before rows", {"", "", "", "ñ"}, {{1, "😀"}}, "简介", {"ñ"}},
        {"first row with one", {}, {{3, "1"}, {5, "☃"}, {9, "😀"}}, "第5行", {"☃"}},
        {"the spare row is saved too", {}, {{10, "😀"}}, "第10行", {"😀"}},
        {"past RowCount is not saved", {}, {{11, "😀"}}, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        Document doc;
        doc.properties = c.properties;
        for (const auto& [row, text] : c.cells)
            doc.table.setCell(1, row, text);
        // Only the first place is reported, with the characters of that place alone: with ☃ in row
        // 5 and 😀 in row 9, the result is row 5 and ☃. Properties come before rows, in the order
        // title, subject, author, intro.
        const auto loss = findCodePageLoss(doc.table, doc.properties);
        // The assertion stops the test when only one side has a value, so both can be dereferenced
        // below once the empty case is skipped.
        ASSERT_EQ(loss.has_value(), c.place.has_value()) << c.name;
        if (!loss) continue;
        EXPECT_EQ(loss->place, *c.place) << c.name;
        EXPECT_EQ(loss->characters, c.characters) << c.name;
    }
}

} // namespace
} // namespace vantrel
