// Undo and redo in the recorders: every command that changes the document is one named step
// that undoes to exactly what was shown before and redoes to what it made; the keys, the grid
// menu's items and the memory budget; the window's other shortcuts.
#include "recorder/dialogs/incrementing_fill_dialog.h"
#include "recorder/dialogs/random_fill_dialog.h"
#include "recorder/dialogs/rows_dialog.h"
#include "recorder/dialogs/value_fill_dialog.h"
#include "recorder/record_file.h"
#include "recorder/windows/panel_bar.h"
#include "recorder/windows/record_grid.h"
#include "recorder/windows/recorder_window.h"
#include "support/recorder_controls.h"
#include "support/ui_driver.h"
#include "ui/prompted_field.h"
#include <QComboBox>
#include <QHeaderView>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>
#include <map>

namespace vantrel {
namespace {

using namespace testing;

// Everything a recorder shows of its document and everything a save writes.
struct Shown {
    std::vector<std::string> cells; // all four columns, up to a few rows past the spare row
    int rowCount;
    TableLayout layout;
    QStringList texts; // title line and status panels
    QSize outerSize;
    std::string saved;
    int gridRows;

    explicit Shown(RecorderWindow& window)
        : rowCount(window.table().rowCount()), layout(window.table().layout), outerSize(window.outerSize()),
          saved(recordFileBytes(window.table(), window.document().properties, IniFile())),
          gridRows(recordGrid(window)->model()->rowCount()) {
        for (int row = 0; row <= rowCount + 5; ++row)
            for (int column = 0; column < RecordTable::kColumns; ++column)
                cells.emplace_back(window.table().cell(column, row));
        texts << titleLabel(window)->text();
        for (const PanelBar* bar : {sizeBar(window), columnWidthBar(window), introBar(window)})
            for (int panel = 0; panel < bar->panelCount(); ++panel)
                texts << bar->text(panel);
    }
    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& shown, std::ostream* out) {
    *out << "rows " << shown.rowCount << ", panels " << shown.texts.join('|').toStdString();
}

class RecorderHistory : public ::testing::Test {
  protected:
    void SetUp() override {
        power.showWindow();
        // Nine rows with their results, as a paste leaves them; the paste is no step to undo.
        power.pasteRows(1, 1, "2\t10\n-2\t3\n1.5\t2\n3\t0.5\n0\t2\n10\t-1\n-4\t0.5\n7\t1\n8\t3\n");
        power.clearHistory();
    }

  public:
    void activateGrid() {
        power.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&power));
        focus(recordGrid(power));
    }
    void press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QTest::keyClick(widget, key, modifiers);
        QCoreApplication::processEvents();
    }
    QString recordFile(int rows) {
        RecordTable table;
        table.setRowCount(rows + 1);
        table.layout.height = 260;
        for (int row = 1; row <= rows; ++row) {
            table.setCell(1, row, std::to_string(row));
            table.setCell(2, row, "2");
        }
        const QString path = folder.filePath("file.cfini");
        std::ofstream(path.toStdString(), std::ios::binary)
            << recordFileBytes(table, {"文件标题", "", "", "文件简介"}, IniFile());
        return path;
    }
    template <typename Dialog> void fillRows(Dialog& dialog, const char* first, const char* last) {
        dialog.firstRowField->setValue(first);
        dialog.lastRowField->setValue(last);
        click(dialog.addButton);
    }

    App app;
    RecorderWindow& power = built(app.windows->powerRecorder());
    QTemporaryDir folder;
};

struct Command {
    const char* step;
    std::function<void(RecorderHistory&, App&, RecorderWindow&)> run;
};

// Each command is one step named after it; undo gives back what was shown before it and what
// a save wrote, redo what it made.
TEST_F(RecorderHistory, EveryCommandIsOneStepThatUndoesAndRedoesExactly) {
    const Command commands[] = {
        {"编辑单元格",
         [](RecorderHistory&, App&, RecorderWindow& window) {
             recordGrid(window)->setCurrentIndex(recordGrid(window)->model()->index(1, 0));
             focus(recordGrid(window));
             QTest::keyClick(recordGrid(window), Qt::Key_F2);
             recordGrid(window)->openEditor()->selectAll();
             type(recordGrid(window)->openEditor(), "35");
             type(recordGrid(window)->openEditor(), QString(QChar(8)) + "7");
             focus(recordGrid(window));
         }},
        {"添加一行", [](RecorderHistory&, App&, RecorderWindow& window) { trigger(&window, "addrow"); }},
        {"删除一行", [](RecorderHistory&, App&, RecorderWindow& window) { trigger(&window, "delrow"); }},
        {"删除所有行", [](RecorderHistory&, App&,
                          RecorderWindow& window) { trigger(&window, window.info().deleteAllItem); }},
        {"清除", [](RecorderHistory&, App&, RecorderWindow& window) { trigger(&window, "clearing"); }},
        {"添加多行",
         [](RecorderHistory&, App& app, RecorderWindow& window) {
             RowsDialog& dialog = app.windows->addRowsDialog();
             dialog.openFrom(window);
             dialog.firstField->setValue("3");
             dialog.secondField->setValue("4");
             click(dialog.actionButton);
         }},
        {"删除多行",
         [](RecorderHistory&, App& app, RecorderWindow& window) {
             RowsDialog& dialog = app.windows->deleteRowsDialog();
             dialog.openFrom(window);
             dialog.firstField->setValue("2");
             dialog.secondField->setValue("6");
             click(dialog.actionButton);
         }},
        {"批量添加值",
         [](RecorderHistory& test, App& app, RecorderWindow& window) {
             ValueFillDialog& dialog = app.windows->valueFillDialog();
             dialog.openFrom(window);
             dialog.valueField->setValue("6");
             test.fillRows(dialog, "2", "8");
         }},
        {"递增添加值",
         [](RecorderHistory& test, App& app, RecorderWindow& window) {
             IncrementingFillDialog& dialog = app.windows->incrementingFillDialog();
             dialog.openFrom(window);
             dialog.baseField->setValue("1");
             dialog.incrementField->setValue("2");
             test.fillRows(dialog, "1", "9");
         }},
        {"批量添加随机数",
         [](RecorderHistory& test, App& app, RecorderWindow& window) {
             RandomFillDialog& dialog = app.windows->randomFillDialog();
             dialog.openFrom(window);
             dialog.minimumField->setValue("1");
             dialog.maximumField->setValue("50");
             dialog.precisionList->setCurrentIndex(0);
             test.fillRows(dialog, "3", "9");
         }},
        {"打开",
         [](RecorderHistory& test, App& app, RecorderWindow& window) {
             app.dialogs.fileAnswers = {test.recordFile(20)};
             trigger(&window, "reading");
         }},
        {"添加",
         [](RecorderHistory& test, App& app, RecorderWindow& window) {
             app.dialogs.fileAnswers = {test.recordFile(4)};
             app.dialogs.questionAnswers = {true, true};
             trigger(&window, "adding");
         }},
        {"设置行高",
         [](RecorderHistory&, App&, RecorderWindow& window) { window.setSize(SizeSetting::RowHeight, 31); }},
        {"设置表格高度", [](RecorderHistory&, App&,
                            RecorderWindow& window) { window.setSize(SizeSetting::TableHeight, 300); }},
        {"设置表格宽度", [](RecorderHistory&, App&,
                            RecorderWindow& window) { window.setSize(SizeSetting::TableWidth, 560); }},
        {"设置列宽",
         [](RecorderHistory&, App&, RecorderWindow& window) {
             window.setColumnWidths({40, 90, 100, 200});
         }},
        {"隐藏编号", [](RecorderHistory&, App&, RecorderWindow& window) { trigger(&window, "hideid"); }},
        {"恢复默认格式", [](RecorderHistory&, App&, RecorderWindow& window) { trigger(&window, "resume"); }},
        {"属性",
         [](RecorderHistory&, App&, RecorderWindow& window) {
             window.setProperties({"新标题", "主题", "作者", "新简介"});
         }},
        {"粘贴", [](RecorderHistory&, App&,
                    RecorderWindow& window) { window.pasteRows(2, 8, "4\t5\n6\t7\n1\t1\n"); }},
    };
    // Layouts and a row count that the format commands and the file change back.
    power.setSize(SizeSetting::TableHeight, 250);
    power.setColumnWidths({30, 110, 110, 150});
    power.clearHistory();
    for (const Command& command : commands) {
        SCOPED_TRACE(command.step);
        const Shown before(power);
        command.run(*this, app, power);
        const Shown after(power);
        ASSERT_NE(after, before);
        EXPECT_EQ(power.history().undoSteps(), 1);
        EXPECT_EQ(power.history().undoName(), command.step);
        power.undo();
        EXPECT_EQ(Shown(power), before);
        power.redo();
        EXPECT_EQ(Shown(power), after);
        power.undo();
        power.clearHistory();
    }
    // No command was refused: the only boxes are 添加's two questions.
    for (const ShownMessage& box : app.dialogs.shown)
        EXPECT_TRUE(box.isQuestion) << box.text.toStdString();
    EXPECT_EQ(app.dialogs.shown.size(), 2u);
}

// Ctrl+Z undoes and Ctrl+Y or Ctrl+Shift+Z redo while the grid has the focus; in an open cell
// editor the key filter discards them as before.
TEST_F(RecorderHistory, TheKeysUndoAndRedoOnTheGridOnly) {
    const Shown nineRows(power);
    power.deleteRows(1, 5);
    const Shown fourRows(power);
    activateGrid();
    press(recordGrid(power), Qt::Key_Z);
    EXPECT_EQ(Shown(power), nineRows);
    press(recordGrid(power), Qt::Key_Y);
    EXPECT_EQ(Shown(power), fourRows);
    press(recordGrid(power), Qt::Key_Z);
    press(recordGrid(power), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Shown(power), fourRows);

    recordGrid(power)->setCurrentIndex(recordGrid(power)->model()->index(0, 0));
    QTest::keyClick(recordGrid(power), Qt::Key_F2);
    CellEditor* editor = recordGrid(power)->openEditor();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    type(editor, "5");
    for (Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::ShiftModifier}) {
        press(editor, Qt::Key_Z, modifiers);
        press(editor, Qt::Key_Y, modifiers);
    }
    EXPECT_EQ(recordGrid(power)->openEditor(), editor);
    EXPECT_EQ(editor->text(), "5");
    EXPECT_EQ(power.table().cell(1, 1), "5");
    EXPECT_EQ(power.history().undoName(), "编辑单元格");
    // Leaving the editor ends the session: the next Ctrl+Z takes all of its typing back.
    focus(recordGrid(power));
    press(recordGrid(power), Qt::Key_Z);
    EXPECT_EQ(Shown(power), fourRows);
}

// A drag reports each pixel: the widths of drags with no other step between are one step, which
// undoes to the widths before the first.
TEST_F(RecorderHistory, ColumnDragsWithNothingBetweenAreOneStep) {
    QHeaderView* titles = recordGrid(power)->horizontalHeader();
    titles->resizeSection(2, 200);
    titles->resizeSection(2, 220);
    titles->resizeSection(0, 90);
    EXPECT_EQ(power.history().undoSteps(), 1);
    EXPECT_EQ(power.history().undoName(), "调整列宽");
    trigger(&power, "addrow");
    titles->resizeSection(2, 240);
    EXPECT_EQ(power.history().undoSteps(), 3);
    power.undo();
    power.undo();
    EXPECT_EQ(power.table().layout.columnWidths, (std::array<int, 4>{30, 90, 120, 220}));
    power.undo();
    EXPECT_EQ(power.table().layout.columnWidths, (std::array<int, 4>{30, 120, 120, 180}));
    EXPECT_EQ(recordGrid(power)->columnWidth(2), 180);
}

// The grid's menu names the step each item would take and greys an item with none.
TEST_F(RecorderHistory, TheGridMenuNamesTheStepsAndGreysWhatCannotBeDone) {
    QAction* undo = action(&power, "undo");
    QAction* redo = action(&power, "redo");
    ASSERT_TRUE(undo && redo);
    ASSERT_TRUE(gridMenu(power)->actions().contains(undo));
    auto items = [&] {
        return QStringList{undo->text(), undo->isEnabled() ? "on" : "off", redo->text(),
                           redo->isEnabled() ? "on" : "off"};
    };
    EXPECT_EQ(items(), QStringList({"撤销", "off", "重做", "off"}));
    power.deleteRows(1, 5);
    EXPECT_EQ(items(), QStringList({"撤销 删除多行", "on", "重做", "off"}));
    trigger(&power, "addrow");
    undo->trigger();
    EXPECT_EQ(items(), QStringList({"撤销 删除多行", "on", "重做 添加一行", "on"}));
    undo->trigger();
    EXPECT_EQ(items(), QStringList({"撤销", "off", "重做 删除多行", "on"}));
    // A new step ends what could be redone.
    trigger(&power, "clearing");
    EXPECT_EQ(items(), QStringList({"撤销 清除", "on", "重做", "off"}));
    // Saving keeps the history.
    app.dialogs.fileAnswers = {folder.filePath("saved.cfini")};
    trigger(&power, "saving");
    EXPECT_EQ(items(), QStringList({"撤销 清除", "on", "重做", "off"}));
}

// A step that alone would pass the budget asks first: 否 takes back what it did, 是 does it
// without undo and empties the history, since its older steps no longer lead back.
TEST_F(RecorderHistory, AStepPastTheBudgetAsksWhetherToGoOnWithoutUndo) {
    power.pasteRows(1, 10, QString("1\t2\n").repeated(20'000).toStdString());
    trigger(&power, "addrow");
    power.setUndoBudget(std::size_t{256} << 10);
    const Shown before(power);
    RowsDialog& dialog = app.windows->deleteRowsDialog();

    app.dialogs.questionAnswers = {false};
    dialog.openFrom(power);
    dialog.firstField->setValue("1");
    dialog.secondField->setValue("20000");
    click(dialog.actionButton);
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_TRUE(app.dialogs.last().isQuestion);
    EXPECT_EQ(app.dialogs.last().text,
              "此操作改动的数据过多，完成后将无法撤销，之前的操作也将无法撤销。是否继续？");
    EXPECT_EQ(Shown(power), before);
    EXPECT_EQ(power.history().undoName(), "添加一行");

    app.dialogs.questionAnswers = {true};
    dialog.openFrom(power);
    dialog.firstField->setValue("1");
    dialog.secondField->setValue("20000");
    click(dialog.actionButton);
    EXPECT_EQ(power.table().dataRows(), 20'010 - 20'000);
    EXPECT_FALSE(power.history().canUndo());
    EXPECT_FALSE(action(&power, "undo")->isEnabled());
}

// Undo and redo add their keys and change none of the window's others.
TEST_F(RecorderHistory, TheWindowsOtherShortcutsStayAsTheyWere) {
    std::map<QString, QStringList> shortcuts;
    for (const QAction* item : power.findChildren<QAction*>()) {
        QStringList keys;
        for (const QKeySequence& key : item->shortcuts())
            keys << key.toString();
        if (!keys.isEmpty()) shortcuts[item->objectName()] = keys;
    }
    const std::map<QString, QStringList> expected{
        {"reading", {"F5"}},
        {"saving", {"F3"}},
        {"propertyshowing", {"F8"}},
        {"adding", {"F6"}},
        {"clearing", {"F4"}},
        {"addrow", {"Ctrl+Ins"}},
        {"delrow", {"Ctrl+Del"}},
        {power.info().deleteAllItem, {"Alt+D"}},
        {"addmorerow", {"Alt+K"}},
        {"delmorerow", {"Alt+L"}},
        {"setrowheight", {"Alt+R"}},
        {"setcolwidth", {"Alt+C"}},
        {"showid", {"Alt+S"}},
        {"hideid", {"Alt+H"}},
        {"settableheight", {"Alt+Y"}},
        {"settablewidth", {"Alt+U"}},
        {"resume", {"F12"}},
        {"valaddconbybatch", {"Shift+F7"}},
        {"valaddvarbybatch", {"Shift+F8"}},
        {power.info().randomFillItem, {"Shift+F9"}},
        {"copycells", {"Ctrl+C"}},
        {"pastecells", {"Ctrl+V"}},
        {"selectcells", {"Ctrl+A"}},
        {"undo", {"Ctrl+Z"}},
        {"redo", {"Ctrl+Y", "Ctrl+Shift+Z"}},
    };
    EXPECT_EQ(shortcuts, expected);
}

} // namespace
} // namespace vantrel
