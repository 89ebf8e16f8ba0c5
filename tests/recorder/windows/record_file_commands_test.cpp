/*
 * Drives saving, opening and appending of record files through the recorder windows' menu items
 * and checks the files, tables, labels and message boxes that result. A scripted dialog object
 * stands in for the user: answers are queued before a menu item is triggered, and the requests and
 * boxes it recorded are read afterwards. Clearing that object leaves the windows alone, so the
 * last path and filter carry over from one command to the next within a test. Refused commands are
 * checked for what they leave untouched as much as for their message.
 */
#include "common/file_io.h"
#include "recorder/document_properties.h"
#include "recorder/windows/panel_bar.h"
#include "recorder/windows/record_grid.h"
#include "recorder/windows/recorder_window.h"
#include "support/file_bytes.h"
#include "support/recorder_controls.h"
#include "support/ui_driver.h"

#include <QLabel>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace vantrel {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// Points straight into the stored record files, so a test that changes a file's permissions or
// wants a path of its own copies the file into `folder` first.
QString fixture(const char* name) {
    return QString::fromUtf8(VANTREL_RECORD_FILES) + "/" + name;
}

// The order of the members matters: `power` and `root` are references into `app`, so `app` has to
// be constructed before them.
class RecordFileCommands : public ::testing::Test {
  protected:
    App app;
    RecorderWindow& power = app.windows->powerRecorder();
    RecorderWindow& root = app.windows->rootRecorder();
    // The process id keeps test processes that run at the same time out of each other's files.
    // Tests within one process share the name, which works because TearDown removes the folder
    // after each of them.
    fs::path folder = fs::temp_directory_path() / ("vantrel-record-commands-" + std::to_string(::getpid()));

    void SetUp() override {
        fs::create_directories(folder);
        power.showWindow();
        root.showWindow();
    }
    void TearDown() override { fs::remove_all(folder); }
    QString path(const char* name) const { return QString::fromStdString((folder / name).string()); }

    // Runs a menu item with the file dialog answering `file` and the questions `answers`.
    void run(RecorderWindow& window, const char* item, const QString& file, std::deque<bool> answers = {}) {
        // Must come first: it drops what earlier commands recorded, so index 0 of the requests and
        // the count of shown boxes belong to this command alone.
        app.dialogs.clear();
        // An empty name plays the user cancelling the file dialog.
        app.dialogs.fileAnswers = {file};
        app.dialogs.questionAnswers = std::move(answers);
        trigger(&window, item);
    }
    static std::string cell(const RecorderWindow& window, int column, int row) {
        return std::string(window.table().cell(column, row));
    }
};

TEST_F(RecordFileCommands, SaveWritesTheFileAndSaysSo) {
    // Row 1 is 2 to the power 10 with its result 1024, written directly into the table, and
    // matches the content of example.cfini.
    power.table().setCell(1, 1, "2");
    power.table().setCell(2, 1, "10");
    power.table().setCell(3, 1, "1024");
    run(power, "saving", path("a.cfini"));

    ASSERT_EQ(app.dialogs.saveRequests.size(), 1u);
    const FileRequest& request = app.dialogs.saveRequests[0];
    EXPECT_EQ(request.filters, QStringList({"乘方记录文件(*.cfini)", "数据文件(*.ini)"}));
    EXPECT_EQ(request.fileName, "乘方记录.cfini");
    EXPECT_EQ(request.defaultSuffix, "");
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.last().icon, MessageIcon::Information);
    EXPECT_EQ(app.dialogs.last().title, "保存记录");
    EXPECT_EQ(app.dialogs.last().text, "乘方记录文件保存成功！");
    // Comparing bytes instead of parsed values also pins down the encoding and the line ends.
    EXPECT_EQ(testing::fileBytes(path("a.cfini").toStdString()),
              testing::fileBytes(fixture("example.cfini").toStdString()));

    // The dialog starts from the name chosen last; cancelling it changes nothing.
    run(power, "saving", QString());
    // The first request offered a bare default name; now it is the full path of the file saved
    // before.
    EXPECT_EQ(app.dialogs.saveRequests.at(0).fileName, path("a.cfini"));
    EXPECT_TRUE(app.dialogs.shown.empty());

    // The root recorder still offers its own default name, although the power recorder has already
    // saved a file.
    run(root, "saving", path("b.kfini"));
    EXPECT_EQ(app.dialogs.saveRequests.at(0).filters,
              QStringList({"开方记录文件(*.kfini)", "配置文件(*.ini)"}));
    EXPECT_EQ(app.dialogs.saveRequests.at(0).fileName, "开方记录.kfini");
    EXPECT_EQ(app.dialogs.last().text, "开方记录文件保存成功！");
}

TEST_F(RecordFileCommands, EachDialogKeepsTheFilterTheUserLeftSelected) {
    // Spelled out because run() has no parameter for the filter the user picks.
    app.dialogs.clear();
    app.dialogs.fileAnswers = {path("a.ini")};
    app.dialogs.filterAnswers = {"数据文件(*.ini)"};
    trigger(&power, "saving");
    EXPECT_EQ(app.dialogs.saveRequests.at(0).selectedFilter, "");

    run(power, "saving", QString());
    EXPECT_EQ(app.dialogs.saveRequests.at(0).selectedFilter, "数据文件(*.ini)");
    // The open dialog and the other recorder's dialogs keep their own, the first entry at first.
    run(power, "reading", QString());
    EXPECT_EQ(app.dialogs.openRequests.at(0).selectedFilter, "");
    run(root, "saving", QString());
    EXPECT_EQ(app.dialogs.saveRequests.at(0).selectedFilter, "");
}

TEST_F(RecordFileCommands, OpenReplacesTheDocumentAndRefreshesTwoPanels) {
    fs::copy_file(fixture("three_rows.kfini").toStdString(), path("three.kfini").toStdString());
    // 21 rows are 20 data rows and the spare row at the end, so the later text of 3 rows can only
    // come from the opened file.
    root.table().setRowCount(21);
    // The table was changed behind the window's back, so the grid and the row count panel have to
    // be told before the file is opened.
    root.tableChanged();
    root.refreshPanels(refreshed::kRowCount);
    run(root, "reading", path("three.kfini"));

    ASSERT_EQ(app.dialogs.openRequests.size(), 1u);
    EXPECT_EQ(app.dialogs.openRequests[0].fileName, "");
    EXPECT_TRUE(app.dialogs.openRequests[0].mustExist);
    EXPECT_TRUE(app.dialogs.shown.empty());
    EXPECT_EQ(titleLabel(root)->text(), "开方实验");
    EXPECT_EQ(introBar(root)->text(0), "简介：三行");
    EXPECT_EQ(sizeBar(root)->text(0), "表格行数：3行");
    EXPECT_EQ(sizeBar(root)->text(1), "表格高度：214像素"); // the other panels keep their texts
    // The layout has taken the file's height of 300 while the panel checked above still reads 214.
    EXPECT_EQ(root.table().layout.height, 300);
    EXPECT_EQ(cell(root, 1, 2), "27");
    EXPECT_EQ(recordGrid(root)->model()->rowCount(), 3);

    run(root, "reading", QString());
    EXPECT_EQ(app.dialogs.openRequests.at(0).fileName, path("three.kfini"));
}

TEST_F(RecordFileCommands, SavedInOneRecorderOpensInTheOther) {
    // The first value is the title and the last the introduction; its line feed has to survive a
    // file format made of single lines.
    power.document().properties = {"实验一", "幂", "", "第一组\n第二组"};
    power.table().setCell(1, 1, "乕乗乚癆");
    run(power, "saving", path("shared.ini"));
    run(root, "reading", path("shared.ini"));
    EXPECT_EQ(titleLabel(root)->text(), "实验一");
    EXPECT_EQ(root.document().properties.intro, "第一组\n第二组");
    EXPECT_EQ(cell(root, 1, 1), "乕乗乚癆");
    EXPECT_EQ(sizeBar(root)->text(0), "表格行数：9行");
}

TEST_F(RecordFileCommands, AFileThatCannotBeReadChangesNothing) {
    // A directory passes for an existing path but cannot be read as a file, which makes the open
    // fail after the dialog was answered.
    fs::create_directory(folder / "folder.cfini");
    power.table().setCell(1, 1, "keep");
    run(power, "reading", path("folder.cfini"));
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.last().icon, MessageIcon::Error);
    EXPECT_EQ(app.dialogs.last().text, "Cannot open file \"" + path("folder.cfini") + "\". Is a directory.");
    EXPECT_EQ(cell(power, 1, 1), "keep");
    EXPECT_EQ(titleLabel(power)->text(), "乘方记录器");
}

TEST_F(RecordFileCommands, AppendAsksTwiceAndAddsTheRowsAnyway) {
    // The first answer decides about the layout and the second about the properties. 214 is the
    // height before the append and 300 the file's; the row checks below are the same in all cases.
    const struct {
        const char* name;
        std::deque<bool> answers;
        int height;
        QString title;
    } cases[] = {
        {"both cancelled", {false, false}, 214, "乘方记录器"},
        {"layout only", {true, false}, 300, "乘方记录器"},
        {"both accepted", {true, true}, 300, "开方实验"},
    };
    for (const auto& c : cases) {
        // A new App per case gives each append an untouched table, layout and title.
        App fresh;
        RecorderWindow& window = fresh.windows->powerRecorder();
        window.showWindow();
        window.table().setCell(1, 9, "last");
        fresh.dialogs.fileAnswers = {fixture("three_rows.kfini")};
        fresh.dialogs.questionAnswers = c.answers;
        trigger(&window, "adding");

        ASSERT_EQ(fresh.dialogs.shown.size(), 2u) << c.name;
        EXPECT_EQ(fresh.dialogs.shown[0].title, "提示");
        EXPECT_EQ(fresh.dialogs.shown[0].text, "是否应用此乘方记录文件的格式？");
        EXPECT_EQ(fresh.dialogs.shown[1].text, "是否应用此乘方记录文件的属性？");
        // Row 10, the former spare row, stays empty and the file's three rows land in 11 to 13.
        // With the new spare row that makes 14, while the panel counts 13.
        EXPECT_EQ(window.table().rowCount(), 14) << c.name;
        EXPECT_EQ(cell(window, 1, 9), "last");
        EXPECT_EQ(cell(window, 0, 10), "10");
        EXPECT_EQ(cell(window, 1, 10), "");
        EXPECT_EQ(cell(window, 1, 11), "8");
        EXPECT_EQ(cell(window, 0, 13), "13");
        EXPECT_EQ(sizeBar(window)->text(0), "表格行数：13行");
        EXPECT_EQ(window.table().layout.height, c.height) << c.name;
        EXPECT_EQ(titleLabel(window)->text(), c.title) << c.name;
    }
}

TEST_F(RecordFileCommands, TooManyRowsGiveAWarningAndNoQuestion) {
    power.table().setCell(1, 1, "keep");
    // The control case: with room enough this file does bring up both questions, so their absence
    // below is due to the limit.
    run(power, "adding", fixture("no_rowcount.ini"), {false, false});
    ASSERT_EQ(app.dialogs.shown.size(), 2u); // a normal append asks its two questions

    // Leaves room for five rows, fewer than the file would add. No answers are queued because the
    // limit is checked before the questions.
    power.table().setRowCount(RecordTable::kMaxRowCount - 5);
    run(power, "adding", fixture("no_rowcount.ini"));
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.last().title, "警告");
    EXPECT_EQ(app.dialogs.last().text, "记录文件的行数过多，表格的总行数不能超过9999999行！");
    EXPECT_EQ(power.table().rowCount(), RecordTable::kMaxRowCount - 5);

    // Opening replaces the rows, so here the file alone exceeds the limit; the title and the cell
    // show that the old document stayed.
    run(power, "reading", fixture("too_many_rows.ini"));
    EXPECT_EQ(app.dialogs.last().title, "警告");
    EXPECT_EQ(titleLabel(power)->text(), "乘方记录器");
    EXPECT_EQ(cell(power, 1, 1), "keep");
}

TEST_F(RecordFileCommands, AReadOnlyTargetGivesTheErrorBox) {
    fs::copy_file(fixture("example.cfini").toStdString(), path("ro.cfini").toStdString());
    // Replaces all permission bits, so the owner may read the file but not write it.
    fs::permissions(folder / "ro.cfini", fs::perms::owner_read);
    run(power, "saving", path("ro.cfini"));
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.last().icon, MessageIcon::Error);
    EXPECT_EQ(app.dialogs.last().title, "Vantrel");
    EXPECT_EQ(app.dialogs.last().text, "Unable to write to " + path("ro.cfini") + ". Permission denied.");
    // The failed save has not emptied or shortened the file that was there.
    EXPECT_EQ(testing::fileBytes(path("ro.cfini").toStdString()),
              testing::fileBytes(fixture("example.cfini").toStdString()));
}

// Characters GBK cannot hold would be saved as "?": the save asks first, and 否 writes
// nothing. Typing them stays allowed; only the save asks.
TEST_F(RecordFileCommands, ASaveThatWouldLoseCharactersAsksFirst) {
    // The characters are listed in the order they occur in the title, each with its code point; 标题
    // itself fits GBK and is not named.
    const QString question =
        "标题中的字符“😀”（U+1F600）、“☃”（U+2603）、“ñ”（U+00F1）不能用GBK编码保存，保存后会变成“?”。\n"
        "是否仍然保存？";
    power.document().properties.title = "标题 😀 ☃ ñ";
    run(power, "saving", path("lost.cfini"), {false});
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_TRUE(app.dialogs.last().isQuestion);
    EXPECT_EQ(app.dialogs.last().icon, MessageIcon::Warning);
    EXPECT_EQ(app.dialogs.last().title, "警告");
    EXPECT_EQ(app.dialogs.last().text, question);
    // The question comes before the file is created, so a refusal leaves not even an empty file.
    EXPECT_FALSE(fs::exists(folder / "lost.cfini"));

    run(power, "saving", path("lost.cfini"), {true});
    ASSERT_EQ(app.dialogs.shown.size(), 2u);
    EXPECT_EQ(app.dialogs.shown[0].text, question);
    EXPECT_EQ(app.dialogs.last().text, "乘方记录文件保存成功！");
    // "Title=标题 ? ? ?" in GBK.
    EXPECT_TRUE(testing::fileBytes(path("lost.cfini").toStdString())
                    .starts_with("[main]\r\nTitle=\xB1\xEA\xCC\xE2 ? ? ?\r\n"));

    // A cell names its row; a document GBK holds whole asks nothing.
    power.document().properties.title = "标题";
    // The title was made harmless first, so the cell is the one place left to report.
    power.table().setCell(2, 7, "2☃");
    run(power, "saving", path("cell.cfini"), {false});
    EXPECT_EQ(app.dialogs.last().text,
              "第7行中的字符“☃”（U+2603）不能用GBK编码保存，保存后会变成“?”。\n是否仍然保存？");
    power.table().setCell(2, 7, "2");
    run(power, "saving", path("cell.cfini"));
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.last().text, "乘方记录文件保存成功！");
}

} // namespace
} // namespace vantrel
