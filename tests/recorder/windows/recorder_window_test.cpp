/*
 * Drives the power and root recorder windows through their real controls and checks what reaches
 * the table, the grid, the status panels and the dialogs. Input goes in as key, mouse and menu
 * actions; results are read back from the window's table, from the Qt model and header, or from
 * panel texts. These are kept apart because a command may change the table or its layout and still
 * leave a panel's text standing. Where a test writes to the table directly, the window learns of
 * it through tableChanged, applyLayout or refreshPanels.
 */
#include "recorder/windows/panel_bar.h"
#include "recorder/windows/record_grid.h"
#include "recorder/windows/recorder_window.h"
#include "support/recorder_controls.h"
#include "support/ui_driver.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <random>

namespace vantrel {
namespace {

using namespace testing;

// Googletest builds a new fixture for each test, so row counts, layouts and recorded dialogs do
// not carry over. Both recorders live in the same App, which lets a test check that one leaves the
// other alone.
class Recorders : public ::testing::Test {
  protected:
    // Must stay declared before the two references: members are initialised in declaration order,
    // and both take their windows from app.
    App app;
    RecorderWindow& power = built(app.windows->powerRecorder());
    RecorderWindow& root = built(app.windows->rootRecorder());

    // Opens the cell editor with F2 as a user would, after making the cell current.
    static CellEditor* openCell(RecorderWindow& window, int column, int row) {
        // The window has to be visible before the grid can take focus and receive F2.
        window.showWindow();
        // Callers count columns and rows from 1, as the table does. The model counts from 0 and
        // has no number column, which is the vertical header, so table cell (3, 1) is model index
        // (0, 2).
        recordGrid(window)->setCurrentIndex(recordGrid(window)->model()->index(row - 1, column - 1));
        focus(recordGrid(window));
        QTest::keyClick(recordGrid(window), Qt::Key_F2);
        // May be null when no editor opened, so callers check it or go on to use it at their own
        // risk of a failed test.
        return recordGrid(window)->openEditor();
    }
    // Types into a cell and leaves it, as a click beside the cell does.
    static void enter(RecorderWindow& window, int column, int row, const QString& text) {
        CellEditor* editor = openCell(window, column, row);
        // Ends only this helper, not the calling test, which then fails on this message and runs
        // on to its own checks.
        ASSERT_NE(editor, nullptr);
        // Selecting first makes the typed text replace what the cell held instead of adding to it.
        editor->selectAll();
        type(editor, text);
        leave(window);
    }
    static void leave(RecorderWindow& window) {
        // Moving the focus to the grid takes it from the editor, which ends the edit. Without an
        // open editor the focus stays where it is.
        if (recordGrid(window)->openEditor()) focus(recordGrid(window));
        QCoreApplication::processEvents();
    }
    // Reads the table itself, past the model and any open editor. Column 0 holds the row number.
    static QString cell(const RecorderWindow& window, int column, int row) {
        return QString::fromStdString(std::string(window.table().cell(column, row)));
    }
    static QStringList panels(const PanelBar* bar) {
        QStringList texts;
        for (int i = 0; i < bar->panelCount(); ++i)
            texts << bar->text(i);
        return texts;
    }
    static void fillRows(RecorderWindow& window, int rows) {
        // The table's row count is one more than its data rows: 9 data rows are a count of 10.
        window.table().setRowCount(rows + 1);
        for (int row = 1; row <= rows; ++row)
            window.table().setCell(1, row, "a" + std::to_string(row));
        // The cells were written straight into the table, so the window is told once, after the
        // last of them.
        window.tableChanged();
    }
};

TEST_F(Recorders, FirstShowingWritesTitlesNumbersAndPanels) {
    power.showWindow();
    // The closing empty text belongs to a last panel that carries none; it is compared too, so the
    // number of panels is checked along with their texts.
    EXPECT_EQ(panels(sizeBar(power)),
              QStringList({"表格行数：9行", "表格高度：214像素", "表格宽度：478像素", "行高：20像素", ""}));
    EXPECT_EQ(panels(columnWidthBar(power)), QStringList({" 列宽 ", "编号列：30像素", "底数列：120像素",
                                                          "指数列：120像素", "幂列：180像素", ""}));
    EXPECT_EQ(titleLabel(power)->text(), "乘方记录器");
    EXPECT_EQ(introBar(power)->text(0), "简介：乘方记录器 ");
    EXPECT_EQ(recordGrid(power)->model()->headerData(2, Qt::Horizontal).toString(), "幂");
    // Numbers reach one row past the 9 data rows the model shows.
    for (int row = 1; row <= 10; ++row)
        EXPECT_EQ(cell(power, 0, row), QString::number(row));
    EXPECT_EQ(recordGrid(power)->model()->rowCount(), 9);
    EXPECT_EQ(power.windowTitle(), "乘方记录器 - Vantrel V1.2");
}

// Screen readers and the stacking order meet the controls as they stand, from top to bottom.
TEST_F(Recorders, TheControlsComeInTheirOrderFromTopToBottom) {
    for (RecorderWindow* window : {&power, &root}) {
        QStringList names;
        // Qt returns direct children in stacking order, so raising or lowering a control would
        // change this list, and so would an extra child.
        for (const QWidget* control : window->client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            names << control->objectName();
        EXPECT_EQ(names, QStringList({"title", "tavke", "stat1", "stat2", "stat3"}));
    }
}

TEST_F(Recorders, RootRecorderHasItsOwnTextsAndPanelWidths) {
    root.showWindow();
    EXPECT_EQ(
        panels(columnWidthBar(root)).mid(1, 4),
        QStringList({"编号列：30像素", "被开方数列：120像素", "根指数列：120像素", "开方根列：180像素"}));
    EXPECT_EQ(columnWidthBar(root)->panel(2)->width(), 130);
    // This test does not show the power recorder, so its panel widths and client size have to be
    // right from building alone.
    EXPECT_EQ(columnWidthBar(power)->panel(2)->width(), 115);
    EXPECT_EQ(introBar(root)->text(0), "简介：开方记录器 ");
    EXPECT_EQ(recordGrid(root)->model()->headerData(0, Qt::Horizontal).toString(), "被开方数");
    EXPECT_EQ(root.client()->size(), QSize(512, 324));
    EXPECT_EQ(power.client()->size(), QSize(513, 323));
}

TEST_F(Recorders, AddingARowAtTheLimitWarnsAndChangesNothing) {
    power.showWindow();
    // Sets the limit directly instead of adding millions of rows by command.
    power.table().setRowCount(RecordTable::kMaxRowCount);
    power.tableChanged();
    trigger(&power, "addrow");
    ASSERT_FALSE(app.dialogs.shown.empty());
    EXPECT_EQ(app.dialogs.last().icon, MessageIcon::Warning);
    EXPECT_EQ(app.dialogs.last().title, "警告");
    EXPECT_EQ(app.dialogs.last().text, "添加后表格的总行数不能超过9999999行！");
    // The count must be unchanged after the refusal, not raised and then cut back to something
    // else.
    EXPECT_EQ(power.table().rowCount(), RecordTable::kMaxRowCount);
}

// The largest values the program accepts: 9,999,999 rows, tables of 30,000 px, row heights
// of 200 px and column widths up to the table's width.
TEST_F(Recorders, NoStatusPanelClipsTheLargestValues) {
    for (RecorderWindow* window : {&power, &root}) {
        window->showWindow();
        window->table().setRowCount(RecordTable::kMaxRowCount);
        // Writing the layout leaves the panel texts as they were; the refresh below brings the
        // large values into them.
        window->table().layout = TableLayout{30000, 30000, 200, {30000, 30000, 30000, 30000}};
        window->refreshPanels(refreshed::kShowing);
        // Proves the large values have arrived. With the old short texts the width checks below
        // would pass without testing anything.
        EXPECT_EQ(sizeBar(*window)->text(0), "表格行数：9999999行");
        for (PanelBar* bar : {sizeBar(*window), columnWidthBar(*window)}) {
            for (int i = 0; i < bar->panelCount(); ++i) {
                const QLabel* panel = bar->panel(i);
                // A label's size hint is the room its text needs, so a panel narrower than that
                // would cut the text off.
                EXPECT_GE(panel->width(), panel->sizeHint().width()) << panel->text().toStdString();
                // Panels stand side by side, each from where the one before ends.
                if (i > 0) {
                    // QRect::right() is the last pixel inside the rectangle: a panel at 0 that is
                    // 115 wide ends at 114, and the next one starts at 115.
                    EXPECT_EQ(panel->x(), bar->panel(i - 1)->geometry().right() + 1);
                }
            }
        }
    }
}

TEST_F(Recorders, TheNumberColumnIsWidenedByDraggingItsBorder) {
    power.showWindow();
    // Header views get their mouse events on the viewport, so the events are sent there.
    QWidget* numbers = recordGrid(power)->verticalHeader()->viewport();
    // Two pixels inside the right edge, within reach of the border: x is 28 while the column is 30
    // wide.
    const QPoint border(recordGrid(power)->verticalHeader()->width() - 2, 10);
    // Qt names the button that caused the event and, separately, those held after it. A move
    // therefore has no causing button but the left one held, and a release has it the other way
    // round.
    auto send = [numbers](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, at, numbers->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(numbers, &event);
    };
    send(QEvent::MouseButtonPress, border, Qt::LeftButton, Qt::LeftButton);
    // From x 28 to 68 is 40 pixels, which takes the column from 30 to 70.
    send(QEvent::MouseMove, border + QPoint(40, 0), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, border + QPoint(40, 0), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(power.table().layout.columnWidths[0], 70);
    EXPECT_EQ(recordGrid(power)->verticalHeader()->width(), 70);
    // As with the other columns, a dragged width is the layout's and leaves the panels.
    EXPECT_EQ(columnWidthBar(power)->text(1), "编号列：30像素");

    // Away from the border a press drags nothing.
    send(QEvent::MouseButtonPress, QPoint(5, 10), Qt::LeftButton, Qt::LeftButton);
    // Were this taken for a drag, the 55 pixels would make the column 125 wide.
    send(QEvent::MouseMove, QPoint(60, 10), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, QPoint(60, 10), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(power.table().layout.columnWidths[0], 70);
}

TEST_F(Recorders, GridStandsAtItsPlaceWithTheLayoutSizes) {
    power.showWindow();
    EXPECT_EQ(recordGrid(power)->geometry(), QRect(16, 24, 478, 214));
    EXPECT_EQ(recordGrid(power)->verticalHeader()->width(), 30);
    EXPECT_EQ(recordGrid(power)->columnWidth(2), 180);
    EXPECT_EQ(recordGrid(power)->verticalHeader()->defaultSectionSize(), 20);
    EXPECT_EQ(recordGrid(power)->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(Recorders, TypingTwoAndTenShows1024) {
    enter(power, 1, 1, "2");
    enter(power, 2, 1, "10");
    EXPECT_EQ(cell(power, 3, 1), "1024");
    EXPECT_EQ(recordGrid(power)->model()->index(0, 2).data().toString(), "1024");
    // After the base alone the exponent was still empty; a half-filled row must not bring up a
    // box.
    EXPECT_TRUE(app.dialogs.shown.empty());
}

TEST_F(Recorders, TheResultFollowsEachKeystroke) {
    // The exponent goes in first, so each digit of the base already has a result: 1 cubed is 1, 12
    // cubed is 1728.
    enter(power, 2, 1, "3");
    CellEditor* editor = openCell(power, 1, 1);
    type(editor, "1");
    EXPECT_EQ(cell(power, 3, 1), "1");
    type(editor, "2");
    EXPECT_EQ(cell(power, 3, 1), "1728");
    // Character 8 is sent as Backspace. Two of them empty the base, and an empty base empties the
    // result.
    type(editor, QString(QChar(8)) + QChar(8));
    EXPECT_EQ(cell(power, 1, 1), "");
    EXPECT_EQ(cell(power, 3, 1), "");
}

TEST_F(Recorders, OnlyDigitsPointAndMinusCanBeTyped) {
    CellEditor* editor = openCell(power, 1, 1);
    type(editor, "a1+e 2.-x.");
    // The filter judges single characters, not the number as a whole, so a text that is no number
    // can still stand in the cell.
    EXPECT_EQ(editor->text(), "12.-.");
    EXPECT_EQ(cell(power, 1, 1), "12.-.");
    leave(power);
    // A refused character does not open the editor either.
    focus(recordGrid(power));
    type(recordGrid(power), "q");
    EXPECT_EQ(recordGrid(power)->openEditor(), nullptr);
}

TEST_F(Recorders, EnterTabAndEscapeAreDiscardedInTheCellEditor) {
    CellEditor* editor = openCell(power, 1, 2);
    type(editor, "7");
    // Qt's usual item editors commit, move on or revert on these keys; here the edit must go on
    // untouched.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Escape}) {
        QTest::keyClick(editor, key);
        // Lets a closing that was only queued take place before the checks.
        QCoreApplication::processEvents();
        // Comparing the pointer also catches an editor that was closed and opened again.
        ASSERT_EQ(recordGrid(power)->openEditor(), editor) << key;
        EXPECT_EQ(editor->text(), "7");
        EXPECT_EQ(recordGrid(power)->currentIndex(), recordGrid(power)->model()->index(1, 0));
    }
    EXPECT_EQ(cell(power, 1, 2), "7");
}

TEST_F(Recorders, TypingOnACellOpensTheEditorWithTheTypedText) {
    enter(power, 1, 1, "55");
    power.setCurrentRow(1);
    focus(recordGrid(power));
    type(recordGrid(power), "7");
    ASSERT_NE(recordGrid(power)->openEditor(), nullptr);
    // The first key replaces the old 55 instead of making 557; the next one is added to it.
    EXPECT_EQ(cell(power, 1, 1), "7");
    type(recordGrid(power)->openEditor(), "8");
    leave(power);
    EXPECT_EQ(cell(power, 1, 1), "78");
}

TEST_F(Recorders, MinusInTheExponentKeepsThePowerButClearsTheRoot) {
    for (RecorderWindow* window : {&power, &root}) {
        enter(*window, 1, 1, window == &power ? "2" : "8");
        enter(*window, 2, 1, "3");
        CellEditor* editor = openCell(*window, 2, 1);
        editor->selectAll();
        type(editor, "-");
        // With the lone minus, the power still shows 2 to the 3rd, while the root drops its
        // earlier result of 2.
        EXPECT_EQ(cell(*window, 3, 1), window == &power ? "8" : "");
        type(editor, "1");
        // 2 to the power -1 is 0.5, and the root of 8 with index -1 is 1/8.
        EXPECT_EQ(cell(*window, 3, 1), window == &power ? "0.5" : "0.125");
        leave(*window);
    }
}

TEST_F(Recorders, AFailingRuleShowsTheErrorBoxAndKeepsTheEdit) {
    enter(root, 1, 1, "5");
    enter(root, 2, 1, "2");
    ASSERT_EQ(cell(root, 3, 1), "2.23606797749979");
    // An index of 0 typed into its own cell clears the result.
    enter(root, 2, 1, "0");
    ASSERT_EQ(cell(root, 3, 1), "");
    // A marker no calculation yields: if it survives, the failing rule wrote nothing to the
    // result.
    root.table().setCell(3, 1, "kept");
    // Drops earlier boxes, so that the count below covers only opening the editor and typing one
    // character.
    app.dialogs.clear();
    // The same index of 0 that quietly cleared the result from its own cell raises the error when
    // the base is edited.
    CellEditor* editor = openCell(root, 1, 1);
    editor->selectAll();
    type(editor, "6");
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.last().title, "Vantrel");
    EXPECT_EQ(app.dialogs.last().icon, MessageIcon::Error);
    EXPECT_EQ(app.dialogs.last().text, "Floating point division by zero.");
    EXPECT_EQ(cell(root, 1, 1), "6");
    EXPECT_EQ(cell(root, 3, 1), "kept");
    EXPECT_NE(recordGrid(root)->openEditor(), nullptr);
}

TEST_F(Recorders, LeavingAnEditorRunsTheRuleOnceMore) {
    root.showWindow();
    // Texts the program writes run no rule.
    root.table().setCell(1, 1, "0");
    root.table().setCell(2, 1, "2");
    // Not the root of 0, so it shows whether the rule has run: it stands until the editor is left,
    // then goes.
    root.table().setCell(3, 1, "9");
    root.tableChanged();
    EXPECT_EQ(cell(root, 3, 1), "9");
    openCell(root, 1, 1);
    leave(root);
    EXPECT_EQ(cell(root, 3, 1), "");
}

TEST_F(Recorders, LeavingAnEditorBesideALoneMinusReportsTheReadingFailure) {
    power.showWindow();
    power.table().setCell(1, 1, "-");
    power.table().setCell(2, 1, "3");
    power.tableChanged();
    openCell(power, 2, 1);
    leave(power);
    // Exactly one box: opening the editor reports nothing, and leaving it runs the rule once.
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.last().text, "'-' is not a valid floating point value.");
}

TEST_F(Recorders, TypingIntoTheResultCellShowsTheRulesText) {
    enter(power, 1, 1, "2");
    enter(power, 2, 1, "3");
    CellEditor* editor = openCell(power, 3, 1);
    editor->selectAll();
    type(editor, "7");
    // The edit runs the rule, which puts 2 to the 3rd back over the typed 7, in the open editor as
    // well as in the table.
    EXPECT_EQ(editor->text(), "8");
    leave(power);
    EXPECT_EQ(cell(power, 3, 1), "8");
}

TEST_F(Recorders, PastedLineBreaksLeaveOneLine) {
    CellEditor* editor = openCell(power, 1, 1);
    QGuiApplication::clipboard()->setText("12\n34\r\n5");
    editor->paste();
    // The text is cut at the first line break; the later lines are not joined on to make 12345.
    EXPECT_EQ(cell(power, 1, 1), "12");
    EXPECT_EQ(editor->text(), "12");
}

TEST_F(Recorders, AddingARowRefreshesOnlyTheRowTotal) {
    power.showWindow();
    fillRows(power, 9);
    power.table().layout.height = 300; // written without a refresh
    power.setCurrentRow(1);
    trigger(&power, "addrow");
    EXPECT_EQ(sizeBar(power)->text(0), "表格行数：10行");
    // The layout now says 300, so an unchanged 214 shows that adding a row rewrote no more than
    // the row total.
    EXPECT_EQ(sizeBar(power)->text(1), "表格高度：214像素");
    // The new row goes in above the current one: row 1 is empty and a1 has moved to row 2.
    EXPECT_EQ(cell(power, 1, 1), "");
    EXPECT_EQ(cell(power, 1, 2), "a1");
    for (int row = 1; row <= 11; ++row)
        EXPECT_EQ(cell(power, 0, row), QString::number(row));
    EXPECT_EQ(power.currentRow(), 1);
    EXPECT_EQ(recordGrid(power)->model()->rowCount(), 10);
}

TEST_F(Recorders, DeletingTheLastRowMovesTheSelectionUp) {
    power.showWindow();
    fillRows(power, 5);
    power.setCurrentRow(5);
    trigger(&power, "delrow");
    EXPECT_EQ(sizeBar(power)->text(0), "表格行数：4行");
    EXPECT_EQ(power.currentRow(), 4);
    // Qt keeps the current cell and the selection apart, so moving one does not prove the other
    // followed.
    EXPECT_TRUE(recordGrid(power)->selectionModel()->isSelected(recordGrid(power)->currentIndex()));
    EXPECT_EQ(cell(power, 1, 4), "a4");
}

TEST_F(Recorders, DeleteAllHasTheKindsItemName) {
    // Both pairs deduce to a window pointer and a const char*, one type, as the braced list
    // requires.
    for (auto [window, item] : {std::pair{&power, "delcolall"}, std::pair{&root, "delrowall"}}) {
        window->showWindow();
        fillRows(*window, 9);
        window->setCurrentRow(7);
        trigger(window, item);
        EXPECT_EQ(sizeBar(*window)->text(0), "表格行数：1行");
        EXPECT_EQ(window->currentRow(), 1);
        // One empty row remains: the table never goes below one data row here.
        EXPECT_EQ(cell(*window, 1, 1), "");
        trigger(window, "addrow");
        EXPECT_EQ(cell(*window, 0, 2), "2");
    }
}

TEST_F(Recorders, ClearingEmptiesTheDataAndLeavesThePanels) {
    enter(power, 1, 1, "2");
    enter(power, 2, 1, "10");
    // Any rewriting of this panel would replace the marker.
    sizeBar(power)->setText(1, "marker");
    trigger(&power, "clearing");
    // The joined text is empty only if all three cells are.
    EXPECT_EQ(cell(power, 1, 1) + cell(power, 2, 1) + cell(power, 3, 1), "");
    EXPECT_EQ(cell(power, 0, 1), "1");
    EXPECT_EQ(sizeBar(power)->text(1), "marker");
    EXPECT_EQ(sizeBar(power)->text(0), "表格行数：9行");
}

TEST_F(Recorders, HidingAndShowingTheNumberColumnRefreshNoPanel) {
    power.showWindow();
    trigger(&power, "hideid");
    // The hidden column's 30 pixels go to the last one, 180 + 30 = 210, so the total stays 450.
    // Showing it again takes them back.
    EXPECT_EQ(power.table().layout.columnWidths, (std::array<int, 4>{0, 120, 120, 210}));
    EXPECT_FALSE(recordGrid(power)->verticalHeader()->isVisible());
    EXPECT_EQ(recordGrid(power)->columnWidth(2), 210);
    EXPECT_EQ(columnWidthBar(power)->text(1), "编号列：30像素");
    trigger(&power, "showid");
    EXPECT_EQ(power.table().layout.columnWidths, (std::array<int, 4>{30, 120, 120, 180}));
    EXPECT_TRUE(recordGrid(power)->verticalHeader()->isVisible());
    EXPECT_EQ(recordGrid(power)->verticalHeader()->width(), 30);
}

TEST_F(Recorders, AltShortcutsRunTheFormatCommandsBeforeTheMenuTitles) {
    focus(recordGrid(power));
    QTest::keyClick(recordGrid(power), Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(power.table().layout.columnWidths[0], 0);
    // Alt+S is also the access key of "数据(&S)".
    QTest::keyClick(recordGrid(power), Qt::Key_S, Qt::AltModifier);
    // Had the menu opened instead, the width would still be 0 from the Alt+H before.
    EXPECT_EQ(power.table().layout.columnWidths[0], 30);
}

TEST_F(Recorders, RowShortcutsWorkOnTheGridAndInTheEditor) {
    power.showWindow();
    fillRows(power, 3);
    focus(recordGrid(power));
    QTest::keyClick(recordGrid(power), Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(sizeBar(power)->text(0), "表格行数：4行");
    CellEditor* editor = openCell(power, 1, 2);
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(sizeBar(power)->text(0), "表格行数：3行");
    // With the new row above a1, the rows are empty, a1, a2, a3. Deleting row 2 removes a1 and
    // brings a2 up into its place.
    EXPECT_EQ(cell(power, 1, 2), "a2");
    // The editor has to close when the row it edits is deleted.
    EXPECT_EQ(recordGrid(power)->openEditor(), nullptr);
}

TEST_F(Recorders, DefaultFormatRestoresTheLayoutAndTheWindowSize) {
    power.showWindow();
    fillRows(power, 12);
    power.table().layout = TableLayout{300, 600, 33, {0, 50, 60, 70}};
    power.applyLayout();
    // Marks the row total, the one panel of this bar the command must leave alone while it
    // rewrites the other three sizes.
    sizeBar(power)->setText(0, "row marker");
    trigger(&power, "resume");
    EXPECT_EQ(power.frameGeometry().size(), QSize(520, 378));
    EXPECT_EQ(power.table().layout.height, 214);
    EXPECT_EQ(power.table().layout.columnWidths, (std::array<int, 4>{30, 120, 120, 180}));
    EXPECT_EQ(recordGrid(power)->geometry(), QRect(16, 24, 478, 214));
    EXPECT_EQ(recordGrid(power)->verticalHeader()->defaultSectionSize(), 20);
    EXPECT_EQ(panels(sizeBar(power)).mid(0, 4),
              QStringList({"row marker", "表格高度：214像素", "表格宽度：478像素", "行高：20像素"}));
    EXPECT_EQ(columnWidthBar(power)->text(4), "幂列：180像素");
    // Restoring the format touches neither the data nor the row numbers.
    EXPECT_EQ(cell(power, 1, 12), "a12");
    EXPECT_EQ(cell(power, 0, 13), "13");
    // The status bars stay at the bottom of the resized client area.
    EXPECT_EQ(introBar(power)->geometry().bottom(), power.client()->height() - 1);
}

TEST_F(Recorders, ShowingAgainResetsDraggedColumnWidths) {
    power.showWindow();
    recordGrid(power)->horizontalHeader()->resizeSection(2, 250);
    // Header section 2 is layout entry 3, because entry 0 is the number column.
    EXPECT_EQ(power.table().layout.columnWidths[3], 250);
    power.hide();
    power.showWindow();
    EXPECT_EQ(recordGrid(power)->columnWidth(2), 180);
    EXPECT_EQ(columnWidthBar(power)->text(4), "幂列：180像素");
}

TEST_F(Recorders, TheTwoRecordersNeverTouchEachOthersTables) {
    enter(power, 1, 1, "2");
    enter(power, 2, 1, "10");
    root.showWindow();
    // Different row counts, 20 against the power recorder's 9, make a mix-up show in the counts as
    // well as in the cells.
    fillRows(root, 20);
    trigger(&root, "addrow");
    trigger(&root, "delrow");
    trigger(&root, "delrowall");
    trigger(&root, "clearing");
    trigger(&root, "hideid");
    // A count of 10 stands for the 9 data rows the panel reports.
    EXPECT_EQ(power.table().rowCount(), 10);
    EXPECT_EQ(cell(power, 3, 1), "1024");
    EXPECT_EQ(power.table().layout.columnWidths[0], 30);
    EXPECT_EQ(sizeBar(power)->text(0), "表格行数：9行");
}

TEST_F(Recorders, EveryCommandSequenceKeepsTheTableConsistent) {
    power.showWindow();
    const char* commands[] = {"addrow", "delrow", "delcolall", "clearing", "resume", "hideid", "showid"};
    // A fixed seed, with the remainder taken directly from the generator, repeats the same steps
    // on every run, so a failing step number can be reached again.
    std::mt19937 random(7);
    for (int step = 0; step < 300; ++step) {
        const auto choice = random() % 9;
        if (choice < 7) {
            trigger(&power, commands[choice]);
        } else if (choice == 7) {
            // Draws 0 to 11, including 0 and rows beyond the end, so the window has to keep the
            // current row in range itself.
            power.setCurrentRow(static_cast<int>(random() % 12));
        } else {
            CellEditor* editor = openCell(power, 1 + static_cast<int>(random() % 3), power.currentRow());
            // No valid number, so failing rules are part of the sequence too. The test dialogs
            // record their boxes and return at once, which keeps the loop running.
            if (editor) type(editor, "2-.");
            leave(power);
        }
        const int n = power.table().dataRows();
        // Checked after each step, so the test stops at the first command that breaks a rule,
        // before later ones can hide it.
        ASSERT_GE(n, 1);
        ASSERT_EQ(recordGrid(power)->model()->rowCount(), n);
        ASSERT_GE(power.currentRow(), 1);
        ASSERT_LE(power.currentRow(), n);
        ASSERT_TRUE(recordGrid(power)->currentIndex().isValid());
        for (int row = 1; row <= n; ++row)
            ASSERT_EQ(cell(power, 0, row), QString::number(row)) << "step " << step;
    }
}

} // namespace
} // namespace vantrel
