// The delete-rows dialog, driven through its fields and button from the recorders' menus.
#include "recorder/dialogs/rows_dialog.h"
#include "recorder_fixture.h"
#include "support/recorder_controls.h"

#include <QLabel>
#include <QPushButton>

namespace vantrel {
namespace {

using namespace testing;

// Both recorders open the same delete dialog, and the tests reach it through the menu so that the
// opening fills its fields as it does for a user.
class DeleteRowsDialogTest : public RecorderFixture {
  protected:
    RowsDialog& dialog = built(app.windows->deleteRowsDialog());

    // The current row must be set before the menu action, because the opening copies it into the
    // begin field.
    void openFrom(RecorderWindow& recorder, int currentRow) {
        recorder.setCurrentRow(currentRow);
        trigger(&recorder, "delmorerow");
    }

    // Types only the end; the begin is the row the dialog was opened on. Both ends belong to the
    // range, so 2 and "3" delete two rows.
    void deleteRows(RecorderWindow& recorder, int begin, const QString& end) {
        openFrom(recorder, begin);
        enter(dialog.secondField, end);
        click(dialog.actionButton);
    }
};

// Seven rows and current row 3 differ from the nine rows a table starts with, so the total and the
// begin must have been read from root at the opening.
TEST_F(DeleteRowsDialogTest, OpeningWritesTheParametersTheBeginAndTheRowTotal) {
    fill(root, 7);
    openFrom(root, 3);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.caller(), &root);
    EXPECT_EQ(dialog.rowTotal(), 7);
    EXPECT_EQ(dialog.rowTotalLabel->text(), "当前表格的总行数是7行。");
    EXPECT_EQ(dialog.firstField->text(), "3");
    EXPECT_EQ(dialog.secondField->text(), "删除到哪一行？");
}

// Removes 3 - 2 + 1 = 2 rows and leaves 7. Whole rows move up: c4 is now in row 2 beside a4, and
// column 0 is numbered afresh.
TEST_F(DeleteRowsDialogTest, DeletesRowsTwoToThreeOfNine) {
    fill(power, 9);
    deleteRows(power, 2, "3");
    EXPECT_TRUE(app.dialogs.shown.empty());
    EXPECT_EQ(operands(power), QStringList({"a1", "a4", "a5", "a6", "a7", "a8", "a9"}));
    EXPECT_EQ(power.table().cell(3, 2), "c4");
    EXPECT_TRUE(numbered(power));
    EXPECT_EQ(sizeBar(power)->text(0), "表格行数：7行");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.firstField->text(), "");
    EXPECT_EQ(dialog.secondField->text(), "");
    // The other recorder was not filled; nine is the number of data rows it starts with.
    EXPECT_EQ(root.table().dataRows(), 9);
}

// A table keeps at least one data row, so deleting 1 to 9 leaves a single row that is empty but
// still numbered 1.
TEST_F(DeleteRowsDialogTest, DeletingEveryRowLeavesOneEmptyRow) {
    fill(power, 9);
    deleteRows(power, 1, "9");
    EXPECT_EQ(operands(power), QStringList({""}));
    EXPECT_EQ(power.table().cell(3, 1), "");
    EXPECT_EQ(power.table().cell(0, 1), "1");
    EXPECT_EQ(sizeBar(power)->text(0), "表格行数：1行");
}

// Uses the last row, so it also covers a range that ends exactly at the row total.
TEST_F(DeleteRowsDialogTest, BeginEqualToEndDeletesOneRow) {
    fill(power, 9);
    deleteRows(power, 9, "9");
    EXPECT_EQ(operands(power), QStringList({"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8"}));
    EXPECT_EQ(sizeBar(power)->text(0), "表格行数：8行");
}

struct Refusal {
    const char* name;
    // Text for the begin field, where an empty string means the field is emptied, not left at the
    // row the opening wrote.
    const char* begin;
    const char* end;
    const char* warning;
};

// Combines the dialog's helpers with the case parameter; each case gets its own App and so starts
// with no boxes shown.
class DeleteRowsRefusal : public DeleteRowsDialogTest, public ::testing::WithParamInterface<Refusal> {};

// Opens on row 4 and then overwrites both fields, so the outcome depends on the case alone. The
// checks after the click cover the box, the open dialog, the kept texts and the table.
TEST_P(DeleteRowsRefusal, ShowsItsWarningAndChangesNothing) {
    const Refusal& c = GetParam();
    fill(power, 9);
    openFrom(power, 4);
    // The field typed last keeps the focus until the click; an emptied one must not have it.
    enterOrEmpty(dialog.secondField, QString::fromUtf8(c.end));
    enterOrEmpty(dialog.firstField, QString::fromUtf8(c.begin));
    click(dialog.actionButton);
    expectWarning(QString::fromUtf8(c.warning));
    EXPECT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.firstField->text(), QString::fromUtf8(c.begin));
    EXPECT_EQ(dialog.secondField->text(), QString::fromUtf8(c.end));
    EXPECT_EQ(operands(power).size(), 9);
    // The size alone would miss rows that moved; a4 still in row 4 shows that they did not.
    EXPECT_EQ(power.table().cell(1, 4), "a4");
}

const char* const kZero = "删除行的起始位置和结束位置均不能为空或0！";
// Also expected below, where the rows run out while the dialog is open.
const char* const kBeyond = "删除行的起始位置和结束位置均不能大于表格的总行数！";

// With nine rows, 10 is the first position out of range. Begin 5 with end 4 passes the zero and
// range checks, so it reaches the last one, on the order.
INSTANTIATE_TEST_SUITE_P(
    Checks, DeleteRowsRefusal,
    ::testing::Values(Refusal{"EmptyBegin", "", "3", kZero}, Refusal{"ZeroBegin", "0", "3", kZero},
                      Refusal{"DoubleZeroBegin", "00", "3", kZero}, Refusal{"EmptyEnd", "2", "", kZero},
                      Refusal{"ZeroEnd", "2", "0", kZero}, Refusal{"DoubleZeroEnd", "2", "00", kZero},
                      // Zero comes before the range, whichever field holds it.
                      Refusal{"BeginBeyondBeforeZeroEnd", "10", "0", kZero},
                      Refusal{"BeginBeyond", "10", "12", kBeyond}, Refusal{"EndBeyond", "2", "10", kBeyond},
                      // The range comes before the order of begin and end.
                      Refusal{"EndBeyondAndBeforeBegin", "5", "10", kBeyond},
                      Refusal{"EndBeforeBegin", "5", "4", "删除行的起始位置不能大于结束位置！"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// The prompt is ordinary field text to the number reading, which fails on it with an error box
// before any of the warnings is considered.
TEST_F(DeleteRowsDialogTest, AnEndStillShowingItsPromptFailsTheIntegerReading) {
    fill(power, 9);
    openFrom(power, 4);
    click(dialog.actionButton);
    expectError("'删除到哪一行？' is not a valid integer value.");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(power.table().dataRows(), 9);
}

// End 8 fits the nine rows present at the opening, but three single deletions leave six. The
// refusal shows that confirming compares with the table as it is now.
TEST_F(DeleteRowsDialogTest, EndBeyondTheRowsLeftSinceOpeningIsRefused) {
    fill(power, 9);
    openFrom(power, 2);
    enter(dialog.secondField, "8");
    power.setCurrentRow(1);
    for (int i = 0; i < 3; ++i)
        trigger(&power, "delrow");
    click(dialog.actionButton);
    expectWarning(kBeyond);
    EXPECT_EQ(power.table().dataRows(), 6);
}

// The second opening replaces the caller, the total and the begin but not the typed end. Deleting
// 5 to 6 of root's six rows leaves four, and power keeps its nine.
TEST_F(DeleteRowsDialogTest, TheLastOpenerLosesTheRows) {
    fill(power, 9);
    fill(root, 6);
    openFrom(power, 2);
    enter(dialog.secondField, "3");
    openFrom(root, 5);
    EXPECT_EQ(dialog.caller(), &root);
    EXPECT_EQ(dialog.rowTotalLabel->text(), "当前表格的总行数是6行。");
    EXPECT_EQ(dialog.secondField->text(), "3"); // kept from before the second opening
    // The kept 3 lies before the new begin 5 and would be refused, so a new end is typed.
    enter(dialog.secondField, "6");
    click(dialog.actionButton);
    EXPECT_EQ(operands(root), QStringList({"a1", "a2", "a3", "a4"}));
    EXPECT_EQ(sizeBar(root)->text(0), "表格行数：4行");
    EXPECT_EQ(power.table().dataRows(), 9);
}

} // namespace
} // namespace vantrel
