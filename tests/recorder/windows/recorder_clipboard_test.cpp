// Copy, paste and select all in the recorders' grids, by their shortcuts and context menu.
#include "recorder/windows/panel_bar.h"
#include "recorder/windows/record_grid.h"
#include "recorder/windows/recorder_window.h"
#include "support/recorder_controls.h"
#include "support/ui_driver.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

namespace vantrel {
namespace {

using namespace testing;

// Pairs of base and exponent with Windows line ends. The last exponent is quoted, yet it has to
// arrive as the number 3, giving 512.
const QString kNineRows =
    QStringLiteral("2\t10\r\n-2\t3\r\n1.5\t2\r\n3\t0.5\r\n0\t2\r\n10\t-1\r\n-4\t0.5\r\n7\t1\r\n"
                   "8\t\"3\"\r\n");

// Shows both recorders and supplies helpers that select cells, press shortcuts and read back the
// table and the clipboard. The helpers count rows and columns from 1 as the table does, where
// column 0 is the row number.
class RecorderClipboard : public ::testing::Test {
  protected:
    void SetUp() override {
        power.showWindow();
        root.showWindow();
    }

    // The grid's model counts from 0 and has no number column, so table column 1, row 1 is model
    // index (0, 0).
    static void select(RecorderWindow& window, int firstColumn, int lastColumn, int firstRow, int lastRow) {
        QAbstractItemModel* model = recordGrid(window)->model();
        const QModelIndex topLeft = model->index(firstRow - 1, firstColumn - 1);
        // Has to precede the select call: making a cell current can change the selection by
        // itself, and ClearAndSelect then sets exactly the wanted range.
        recordGrid(window)->setCurrentIndex(topLeft);
        recordGrid(window)->selectionModel()->select(
            QItemSelection(topLeft, model->index(lastRow - 1, lastColumn - 1)),
            QItemSelectionModel::ClearAndSelect);
    }
    static void press(QWidget* widget, Qt::Key key) {
        QTest::keyClick(widget, key, Qt::ControlModifier);
        // Lets events that the key press has queued run before the test looks at the result.
        QCoreApplication::processEvents();
    }
    // Both recorders are shown: the shortcuts go by the window that the platform made active.
    static void activate(RecorderWindow& window) {
        window.activateWindow();
        // A failing ASSERT leaves just this helper, which is why it returns void. The caller runs
        // on, but the test is already marked as failed.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    static void pressOnGrid(RecorderWindow& window, Qt::Key key) {
        activate(window);
        focus(recordGrid(window));
        press(recordGrid(window), key);
    }
    static QStringList row(const RecorderWindow& window, int row) {
        QStringList texts;
        for (int column = 0; column <= 3; ++column)
            texts << QString::fromStdString(std::string(window.table().cell(column, row)));
        return texts;
    }
    static std::string clipboardText() {
        return QGuiApplication::clipboard()->mimeData()->text().toStdString();
    }
    static std::string clipboardHtml() {
        return QGuiApplication::clipboard()->mimeData()->html().toStdString();
    }

    // Declared before the two references because they are initialised from it.
    App app;
    RecorderWindow& power = built(app.windows->powerRecorder());
    RecorderWindow& root = built(app.windows->rootRecorder());
};

TEST_F(RecorderClipboard, CtrlCCopiesTheSelectionAsTabSeparatedTextAndAnHtmlTable) {
    // The third row has an exponent but no base, so it gets no result.
    power.pasteRows(1, 1, "2\t10\n-2\t3\n\t5\n");
    select(power, 2, 3, 1, 3);
    pressOnGrid(power, Qt::Key_C);
    // The result column is copied along, as in -2 to the power 3 giving -8. An empty last cell
    // still has its tab before it.
    EXPECT_EQ(clipboardText(), "10\t1024\n3\t-8\n5\t\n");
    EXPECT_EQ(clipboardHtml(), "<html><head><meta charset=\"utf-8\"></head><body><table>\n"
                               "<tr><td>10</td><td>1024</td></tr>\n"
                               "<tr><td>3</td><td>-8</td></tr>\n"
                               "<tr><td>5</td><td></td></tr>\n"
                               "</table></body></html>\n");
    EXPECT_TRUE(app.dialogs.shown.empty());
}

TEST_F(RecorderClipboard, CtrlASelectsEveryDataCell) {
    power.pasteRows(1, 1, "2\t10\n");
    // Starts from a single cell away from the first row, so that the full selection must come from
    // Ctrl+A.
    select(power, 2, 2, 3, 3);
    pressOnGrid(power, Qt::Key_A);
    const QItemSelection selection = recordGrid(power)->selectionModel()->selection();
    ASSERT_EQ(selection.size(), 1);
    EXPECT_EQ(selection.front().top(), 0);
    EXPECT_EQ(selection.front().bottom(), 8);
    EXPECT_EQ(selection.front().left(), 0);
    EXPECT_EQ(selection.front().right(), 2);
    pressOnGrid(power, Qt::Key_C);
    // One filled row and eight empty ones, each empty row being two tabs between three cells.
    EXPECT_EQ(clipboardText(), ("2\t10\t1024\n" + QString("\t\t\n").repeated(8)).toStdString());
}

TEST_F(RecorderClipboard, CtrlVPastesFromTheSelectedCellOnAndGrowsTheTable) {
    // Rows 8 and 9 are selected but the text has three rows: the paste starts at the top left cell
    // and runs on past the selection.
    select(power, 1, 2, 8, 9);
    // The quotes are taken off, and the third and fourth fields are dropped: row 8 gets the
    // computed 9 and not 999.
    QGuiApplication::clipboard()->setText("\"3\"\t2\t999\textra\r\n-2\t\"3\"\r\n5\t0\r\n\r\n");
    pressOnGrid(power, Qt::Key_V);
    EXPECT_TRUE(app.dialogs.shown.empty());
    // The empty line at the end of the text is no row.
    EXPECT_EQ(power.table().dataRows(), 10);
    EXPECT_EQ(sizeBar(power)->text(0), "表格行数：10行");
    EXPECT_EQ(row(power, 8), QStringList({"8", "3", "2", "9"}));
    EXPECT_EQ(row(power, 9), QStringList({"9", "-2", "3", "-8"}));
    EXPECT_EQ(row(power, 10), QStringList({"10", "5", "0", "1"}));
    // The spare row has moved down to 11 and carries its number, while the grid's model counts the
    // ten data rows without it.
    EXPECT_EQ(power.table().cell(0, 11), "11");
    EXPECT_EQ(recordGrid(power)->model()->rowCount(), 10);
    // The pasted cells are selected.
    const QItemSelection selection = recordGrid(power)->selectionModel()->selection();
    ASSERT_EQ(selection.size(), 1);
    EXPECT_EQ(selection.front().top(), 7);
    EXPECT_EQ(selection.front().bottom(), 9);
    EXPECT_EQ(selection.front().left(), 0);
    // Ends at the second column, since the result column was computed and not pasted.
    EXPECT_EQ(selection.front().right(), 1);
}

TEST_F(RecorderClipboard, InAnOpenCellEditorTheKeysAreDiscarded) {
    power.pasteRows(1, 1, "5\t2\n");
    recordGrid(power)->setCurrentIndex(recordGrid(power)->model()->index(0, 0));
    activate(power);
    focus(recordGrid(power));
    QTest::keyClick(recordGrid(power), Qt::Key_F2);
    CellEditor* editor = recordGrid(power)->openEditor();
    ASSERT_NE(editor, nullptr);
    QGuiApplication::clipboard()->setText("77\t88");
    // Had the editor obeyed, Ctrl+V would have put in the clipboard's text, and Ctrl+A with Ctrl+C
    // would have replaced that text with the editor's.
    for (Qt::Key key : {Qt::Key_V, Qt::Key_A, Qt::Key_C}) {
        press(editor, key);
        EXPECT_EQ(recordGrid(power)->openEditor(), editor) << key;
        EXPECT_EQ(editor->text(), "5") << key;
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "77\t88");
    EXPECT_EQ(row(power, 1), QStringList({"1", "5", "2", "25"}));
    // One selected cell shows that Ctrl+A did not pass through the editor to the grid either.
    EXPECT_EQ(recordGrid(power)->selectionModel()->selection().size(), 1);
    EXPECT_EQ(recordGrid(power)->selectionModel()->selectedIndexes().size(), 1);
}

TEST_F(RecorderClipboard, TheContextMenuOffersUndoRedoCopyPasteAndSelectAll) {
    ASSERT_NE(gridMenu(power), nullptr);
    QStringList captions;
    QList<QKeySequence> shortcuts;
    // Separators are actions too; they give the empty captions and shortcuts in the expected
    // lists.
    for (const QAction* item : gridMenu(power)->actions()) {
        captions << item->text();
        shortcuts << item->shortcut();
    }
    // Undo and redo, then apart the clipboard's three, then, apart, the chart.
    EXPECT_EQ(captions, QStringList({"撤销", "重做", "", "复制", "粘贴", "全选", "", "图表"}));
    EXPECT_EQ(shortcuts, QList<QKeySequence>({QKeySequence("Ctrl+Z"), QKeySequence("Ctrl+Y"), QKeySequence(),
                                              QKeySequence("Ctrl+C"), QKeySequence("Ctrl+V"),
                                              QKeySequence("Ctrl+A"), QKeySequence(), QKeySequence()}));

    const QPoint at(40, 10);
    // Sent to the viewport, the widget that receives mouse events in a scrolling view, with the
    // position in both local and screen coordinates.
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, recordGrid(power)->viewport()->mapToGlobal(at));
    QApplication::sendEvent(recordGrid(power)->viewport(), &click);
    EXPECT_TRUE(gridMenu(power)->isVisible());
    // An open popup would take the input meant for the window.
    gridMenu(power)->hide();

    QGuiApplication::clipboard()->setText("4\t0.5\n");
    select(power, 1, 1, 2, 2);
    action(&power, "pastecells")->trigger();
    action(&power, "selectcells")->trigger();
    action(&power, "copycells")->trigger();
    // The paste went to row 2, where 4 to the power 0.5 gives 2; with one empty row above and
    // seven below, all nine rows were selected and copied.
    EXPECT_EQ(clipboardText(), ("\t\t\n4\t0.5\t2\n" + QString("\t\t\n").repeated(7)).toStdString());
}

TEST_F(RecorderClipboard, PastingPastTheRowLimitWarnsAndPastesNothing) {
    // The last row is the spare one, so row kMaxRowCount - 1 is the last data row. Pasting two
    // lines there would need one row more than the limit.
    power.table().setRowCount(RecordTable::kMaxRowCount);
    power.tableChanged();
    select(power, 1, 1, RecordTable::kMaxRowCount - 1, RecordTable::kMaxRowCount - 1);
    QGuiApplication::clipboard()->setText("1\t2\n3\t4\n");
    pressOnGrid(power, Qt::Key_V);
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.last().title, "警告");
    EXPECT_EQ(app.dialogs.last().text, "添加后表格的总行数不能超过9999999行！");
    EXPECT_EQ(power.table().rowCount(), RecordTable::kMaxRowCount);
    // The first pasted line would have fitted, but it is not written either.
    EXPECT_EQ(power.table().cell(1, RecordTable::kMaxRowCount - 1), "");
}

TEST_F(RecorderClipboard, APasteWithABadCellWarnsOnceAndPastesNothing) {
    power.pasteRows(1, 1, "5\t2\n");
    const int steps = power.history().undoSteps();
    // As a spreadsheet copies a cell holding a line break: quoted, one cell.
    QGuiApplication::clipboard()->setText("2\t3\n\"4\n\"\t2\n2\tx\n");
    select(power, 1, 1, 1, 1);
    pressOnGrid(power, Qt::Key_V);
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.last().title, "警告");
    EXPECT_EQ(app.dialogs.last().icon, MessageIcon::Warning);
    EXPECT_EQ(app.dialogs.last().text, "第2行“底数”列的“4\\x0A”不是数字，没有粘贴任何内容！");
    // The first line of the text was valid, yet row 1 keeps its old values.
    EXPECT_EQ(row(power, 1), QStringList({"1", "5", "2", "25"}));
    EXPECT_EQ(row(power, 2), QStringList({"2", "", "", ""}));
    EXPECT_EQ(power.history().undoSteps(), steps);
}

TEST_F(RecorderClipboard, APasteWhoseResultFailsShowsTheErrorBoxAndPastesNothing) {
    // The first line gives 8 without trouble; the second, 0 to the power -1, divides by zero. Its
    // failure has to hold back the first line as well.
    QGuiApplication::clipboard()->setText("2\t3\n0\t-1\n");
    select(power, 1, 1, 1, 1);
    pressOnGrid(power, Qt::Key_V);
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.last().title, "Vantrel");
    EXPECT_EQ(app.dialogs.last().text, "Floating point division by zero.");
    EXPECT_EQ(row(power, 1), QStringList({"1", "", "", ""}));
    EXPECT_FALSE(power.history().canUndo());
}

TEST_F(RecorderClipboard, ASingleValueFillsTheSelectionInOneUndoStep) {
    power.pasteRows(1, 1, "2\t3\n4\t5\n6\t7\n");
    QGuiApplication::clipboard()->setText("2");
    // The selection reaches into the result column. The value fills just the exponents there, and
    // the results are computed anew: 4 squared is 16 and 6 squared is 36.
    select(power, 2, 3, 2, 3);
    pressOnGrid(power, Qt::Key_V);
    EXPECT_TRUE(app.dialogs.shown.empty());
    EXPECT_EQ(row(power, 1), QStringList({"1", "2", "3", "8"}));
    EXPECT_EQ(row(power, 2), QStringList({"2", "4", "2", "16"}));
    EXPECT_EQ(row(power, 3), QStringList({"3", "6", "2", "36"}));
    EXPECT_EQ(power.history().undoName(), "粘贴");
    // One undo brings back both rows with their results, for example 6 to the power 7, 279936.
    power.undo();
    EXPECT_EQ(row(power, 2), QStringList({"2", "4", "5", "1024"}));
    EXPECT_EQ(row(power, 3), QStringList({"3", "6", "7", "279936"}));
}

TEST_F(RecorderClipboard, APasteIntoTheResultColumnSaysWhyNothingWasPasted) {
    QGuiApplication::clipboard()->setText("1\t2\n");
    // What counts is the column where the paste starts: this selection begins at the result
    // column, so there is no input column to paste into.
    select(root, 3, 3, 1, 1);
    pressOnGrid(root, Qt::Key_V);
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.last().title, "警告");
    EXPECT_EQ(app.dialogs.last().text,
              "“开方根”列的结果由程序计算，不能粘贴。请从“被开方数”列或“根指数”列开始粘贴！");
    EXPECT_EQ(row(root, 1), QStringList({"1", "", "", ""}));
}

TEST_F(RecorderClipboard, NineRowsCopiedFromThePowerRecorderPasteIntoTheRootRecorder) {
    QGuiApplication::clipboard()->setText(kNineRows);
    select(power, 1, 1, 1, 1);
    pressOnGrid(power, Qt::Key_V);
    pressOnGrid(power, Qt::Key_A);
    // The copied text has three columns, the powers included. The root recorder takes the first
    // two and computes the third itself.
    pressOnGrid(power, Qt::Key_C);
    select(root, 1, 1, 1, 1);
    pressOnGrid(root, Qt::Key_V);
    EXPECT_TRUE(app.dialogs.shown.empty());
    // A negative base keeps its sign with a fractional exponent: -4 with 0.5 gives -2.
    const QStringList powers{"1024", "-8", "2.25", "1.73205080756888", "0", "0.1", "-2", "7", "512"};
    // A root is the power with the inverse exponent, so 3 with 0.5 gives 9. The sign is kept here
    // too: -4 with 0.5 gives -16.
    const QStringList roots{
        "1.07177346253629", "-1.25992104989487", "1.22474487139159", "9", "0", "0.1", "-16", "7", "2"};
    for (int r = 1; r <= 9; ++r) {
        EXPECT_EQ(row(root, r).mid(1, 2), row(power, r).mid(1, 2)) << r;
        EXPECT_EQ(row(power, r)[3], powers[r - 1]) << r;
        EXPECT_EQ(row(root, r)[3], roots[r - 1]) << r;
    }
    // The line end after the ninth row has not added a tenth.
    EXPECT_EQ(root.table().dataRows(), 9);
}

} // namespace
} // namespace vantrel
