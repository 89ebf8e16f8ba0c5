// The rows dialog as it adds rows (添加多行) and as it deletes them (删除多行), driven through its
// fields and button from the recorders' menus.
#include "recorder/dialogs/rows_dialog.h"
#include "recorder_fixture.h"
#include "support/recorder_controls.h"

#include <QLabel>
#include <QPushButton>

namespace vantrel {
namespace {

using namespace testing;

// ---- adding rows -----------------------------------------------------------------------------

class AddRowsDialogTest : public RecorderFixture {
  protected:
    // In this dialog firstField is the number of rows to add and secondField the row where they
    // start.
    RowsDialog& dialog = built(app.windows->addRowsDialog());

    // Sets the current row first, since the opening writes it into the start field.
    void openFrom(RecorderWindow& recorder, int currentRow) {
        recorder.setCurrentRow(currentRow);
        trigger(&recorder, "addmorerow");
    }
};

// The start comes from the current row and the total from the table, while the count is left for
// the user to type.
TEST_F(AddRowsDialogTest, OpeningWritesTheParametersTheStartAndTheRowTotal) {
    fill(power, 9);
    openFrom(power, 4);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.caller(), &power);
    EXPECT_EQ(dialog.rowTotal(), 9);
    EXPECT_EQ(dialog.rowTotalLabel->text(), "当前表格的总行数是9行。");
    EXPECT_EQ(dialog.secondField->text(), "4");
    // The start keeps its colour; the count shows its prompt in grey at the first opening.
    EXPECT_EQ(dialog.secondField->palette().color(QPalette::Text), PromptedField::promptColor());
    EXPECT_EQ(dialog.firstField->text(), "增加多少行？");
    EXPECT_EQ(dialog.firstField->palette().color(QPalette::Text), PromptedField::promptColor());
}

// The new rows go in before row 4, so a4 moves to row 7 and the total becomes 9 + 3 = 12.
TEST_F(AddRowsDialogTest, AddsThreeRowsAtRowFourOfNine) {
    fill(power, 9);
    openFrom(power, 4);
    enter(dialog.firstField, "3");
    click(dialog.actionButton);
    EXPECT_TRUE(app.dialogs.shown.empty());
    EXPECT_EQ(operands(power),
              QStringList({"a1", "a2", "a3", "", "", "", "a4", "a5", "a6", "a7", "a8", "a9"}));
    // The last row moved by three with all its columns: c9 went from row 9 to row 12.
    EXPECT_EQ(power.table().cell(3, 12), "c9");
    EXPECT_TRUE(numbered(power));
    EXPECT_EQ(sizeBar(power)->text(0), "表格行数：12行");
    EXPECT_FALSE(dialog.isVisible());
    // Confirming empties both fields. The next opening writes the start again but not the count.
    EXPECT_EQ(dialog.firstField->text(), "");
    EXPECT_EQ(dialog.secondField->text(), "");
    EXPECT_EQ(root.table().dataRows(), 9);

    // The new spare row holds its number, so one more row at the end leaves no gap.
    power.setCurrentRow(12);
    // Adds a single row by the menu, without the dialog, at the last data row.
    trigger(&power, "addrow");
    EXPECT_EQ(power.table().cell(0, 13), "13");
    EXPECT_EQ(sizeBar(power)->text(0), "表格行数：13行");
}

// The largest start allowed is the last row itself, and the new rows go before it. This dialog
// therefore cannot add rows after the last one; start 10 is refused among the cases below.
TEST_F(AddRowsDialogTest, StartEqualToTheRowTotalPutsTheRowsBeforeTheLastRow) {
    fill(power, 9);
    openFrom(power, 9);
    enter(dialog.firstField, "2");
    click(dialog.actionButton);
    EXPECT_EQ(operands(power), QStringList({"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "", "", "a9"}));
}

struct AddRefusal {
    const char* name;
    const char* count; // nullptr: leave the field as it is
    // With nullptr the field keeps the 4 written by the opening, which is a valid start.
    const char* start;
    const char* warning;
};

// Gives every refusal case a new App with the add dialog's helpers.
class AddRowsRefusal : public AddRowsDialogTest, public ::testing::WithParamInterface<AddRefusal> {};

TEST_P(AddRowsRefusal, ShowsItsWarningAndChangesNothing) {
    const AddRefusal& c = GetParam();
    fill(power, 9);
    openFrom(power, 4);
    // An emptied field is cleared without taking the focus; entering it and leaving it empty would
    // bring the prompt back and change the case.
    if (c.count) enterOrEmpty(dialog.firstField, QString::fromUtf8(c.count));
    if (c.start) enterOrEmpty(dialog.secondField, QString::fromUtf8(c.start));
    // Read just before the click, because some cases leave a field as the opening wrote it and so
    // have no text of their own to compare with.
    const QString countBefore = dialog.firstField->text();
    const QString startBefore = dialog.secondField->text();
    click(dialog.actionButton);
    expectWarning(QString::fromUtf8(c.warning));
    EXPECT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.firstField->text(), countBefore);
    EXPECT_EQ(dialog.secondField->text(), startBefore);
    EXPECT_EQ(power.table().dataRows(), 9);
    EXPECT_EQ(sizeBar(power)->text(0), "表格行数：9行");
}

// The checks run in order: the count, then an empty or zero start, then the start against the nine
// rows, where 10 is the first value too large.
INSTANTIATE_TEST_SUITE_P(
    Checks, AddRowsRefusal,
    ::testing::Values(AddRefusal{"EmptyCount", "", nullptr, "增加的行数不能为空或0！"},
                      AddRefusal{"ZeroCount", "0", nullptr, "增加的行数不能为空或0！"},
                      AddRefusal{"DoubleZeroCount", "00", nullptr, "增加的行数不能为空或0！"},
                      // The count comes first, whatever the start holds.
                      AddRefusal{"ZeroCountBeforeEmptyStart", "0", "", "增加的行数不能为空或0！"},
                      AddRefusal{"EmptyStart", "3", "", "增加行的起始位置不能为空或0！"},
                      AddRefusal{"ZeroStart", "3", "0", "增加行的起始位置不能为空或0！"},
                      AddRefusal{"DoubleZeroStart", "3", "00", "增加行的起始位置不能为空或0！"},
                      AddRefusal{"StartAfterTheLastRow", "3", "10",
                                 "增加行的起始位置不能大于表格的总行数！"}),
    [](const ::testing::TestParamInfo<AddRefusal>& info) { return std::string(info.param.name); });

// An untouched count still holds its prompt, and reading that as a number fails with an error box,
// not with the warning for an empty count.
TEST_F(AddRowsDialogTest, ACountStillShowingItsPromptFailsTheIntegerReading) {
    fill(power, 9);
    openFrom(power, 4);
    click(dialog.actionButton);
    expectError("'增加多少行？' is not a valid integer value.");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(power.table().dataRows(), 9);
}

TEST_F(AddRowsDialogTest, AFieldEmptiedAndLeftShowsItsPromptAgainAndFailsTheReading) {
    openFrom(power, 4);
    // With an empty text only the backspace is typed, which deletes the selection and leaves the
    // focus in the empty field.
    enter(dialog.firstField, "");
    click(dialog.actionButton); // the button takes the focus from the empty field
    EXPECT_EQ(dialog.firstField->text(), "增加多少行？");
    expectError("'增加多少行？' is not a valid integer value.");
}

// An opening does not restore the prompt once a confirmation has emptied the count. The field is
// then truly empty, so it meets the warning and not the integer error.
TEST_F(AddRowsDialogTest, TheCountEmptiedByAConfirmationIsRefusedAtTheNextOpening) {
    openFrom(power, 4);
    enter(dialog.firstField, "1");
    click(dialog.actionButton);
    ASSERT_FALSE(dialog.isVisible());
    openFrom(power, 2);
    EXPECT_EQ(dialog.firstField->text(), "");
    click(dialog.actionButton);
    expectWarning("增加的行数不能为空或0！");
    // The table starts with nine rows and the first confirmation added one; the refused one added
    // none.
    EXPECT_EQ(power.table().dataRows(), 10);
}

TEST_F(AddRowsDialogTest, KeyFilterLetsOnlyDigitsAndBackspaceThrough) {
    openFrom(power, 1);
    // Entering the field first takes its prompt away, so only typed characters are left to
    // compare.
    focus(dialog.firstField);
    // The digits 1, 2 and 3 pass the filter, and the backspace then removes the 3, leaving "12".
    // The return key neither enters a character nor confirms the dialog.
    type(dialog.firstField, "1-a.2\r3");
    type(dialog.firstField, QString(QChar(8)));
    EXPECT_EQ(dialog.firstField->text(), "12");
    EXPECT_TRUE(dialog.isVisible());
}

// Start 6 was valid when the dialog opened. The table then shrinks to one row, and the
// confirmation compares with that new total.
TEST_F(AddRowsDialogTest, StartBeyondTheRowsLeftSinceOpeningIsRefused) {
    fill(power, 9);
    openFrom(power, 6);
    enter(dialog.firstField, "2");
    // The table shrinks while the dialog stays open.
    trigger(&power, "delcolall");
    click(dialog.actionButton);
    expectWarning("增加行的起始位置不能大于表格的总行数！");
    EXPECT_EQ(power.table().dataRows(), 1);
}

// Root takes over the open dialog: caller, total and start become its own, while the typed count
// of 3 stays. Root grows from 5 to 8 rows and power is untouched.
TEST_F(AddRowsDialogTest, TheLastOpenerGetsTheRows) {
    fill(power, 9);
    fill(root, 5);
    openFrom(power, 4);
    enter(dialog.firstField, "3");
    openFrom(root, 2);
    EXPECT_EQ(dialog.caller(), &root);
    EXPECT_EQ(dialog.rowTotalLabel->text(), "当前表格的总行数是5行。");
    EXPECT_EQ(dialog.secondField->text(), "2");
    EXPECT_EQ(dialog.firstField->text(), "3"); // kept from before the second opening
    click(dialog.actionButton);
    EXPECT_EQ(operands(root), QStringList({"a1", "", "", "", "a2", "a3", "a4", "a5"}));
    EXPECT_EQ(sizeBar(root)->text(0), "表格行数：8行");
    EXPECT_EQ(power.table().dataRows(), 9);
    EXPECT_EQ(sizeBar(power)->text(0), "表格行数：9行");
}

// Closing is not confirming: the count 7 survives it, while the start is overwritten by the new
// current row.
TEST_F(AddRowsDialogTest, ClosingKeepsTheFieldsForTheNextOpening) {
    openFrom(power, 1);
    enter(dialog.firstField, "7");
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    openFrom(power, 3);
    EXPECT_EQ(dialog.firstField->text(), "7");
    EXPECT_EQ(dialog.secondField->text(), "3");
}

// ---- deleting rows ---------------------------------------------------------------------------

class DeleteRowsDialogTest : public RecorderFixture {
  protected:
    // Same class as the add dialog but with other meanings: firstField is the first row to delete
    // and secondField the last.
    RowsDialog& dialog = built(app.windows->deleteRowsDialog());

    // The row set here becomes the begin of the range, so it has to come before the menu action.
    void openFrom(RecorderWindow& recorder, int currentRow) {
        recorder.setCurrentRow(currentRow);
        trigger(&recorder, "delmorerow");
    }

    // Leaves the begin as the opening wrote it and types the end, then confirms.
    void deleteRows(RecorderWindow& recorder, int begin, const QString& end) {
        openFrom(recorder, begin);
        enter(dialog.secondField, end);
        click(dialog.actionButton);
    }
};

// Uses root with seven rows, so neither the other recorder nor the starting total of nine could
// give these values.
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

// Both ends are deleted, so 2 to 3 takes two rows and a4 moves up to row 2.
TEST_F(DeleteRowsDialogTest, DeletesRowsTwoToThreeOfNine) {
    fill(power, 9);
    deleteRows(power, 2, "3");
    EXPECT_TRUE(app.dialogs.shown.empty());
    EXPECT_EQ(operands(power), QStringList({"a1", "a4", "a5", "a6", "a7", "a8", "a9"}));
    EXPECT_EQ(power.table().cell(3, 2), "c4");
    // Also covers the spare row after the data, which must carry the next number.
    EXPECT_TRUE(numbered(power));
    EXPECT_EQ(sizeBar(power)->text(0), "表格行数：7行");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.firstField->text(), "");
    EXPECT_EQ(dialog.secondField->text(), "");
    EXPECT_EQ(root.table().dataRows(), 9);
}

// The table does not go down to zero data rows: one empty row stays, numbered 1.
TEST_F(DeleteRowsDialogTest, DeletingEveryRowLeavesOneEmptyRow) {
    fill(power, 9);
    deleteRows(power, 1, "9");
    EXPECT_EQ(operands(power), QStringList({""}));
    EXPECT_EQ(power.table().cell(3, 1), "");
    EXPECT_EQ(power.table().cell(0, 1), "1");
    EXPECT_EQ(sizeBar(power)->text(0), "表格行数：1行");
}

// A range of one row is allowed, and here it is also the last row, the upper limit for both
// fields.
TEST_F(DeleteRowsDialogTest, BeginEqualToEndDeletesOneRow) {
    fill(power, 9);
    deleteRows(power, 9, "9");
    EXPECT_EQ(operands(power), QStringList({"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8"}));
    EXPECT_EQ(sizeBar(power)->text(0), "表格行数：8行");
}

// One refused range and the warning it must give; name becomes the last part of the test's name.
struct DeleteRefusal {
    const char* name;
    const char* begin;
    const char* end;
    const char* warning;
};

class DeleteRowsRefusal : public DeleteRowsDialogTest, public ::testing::WithParamInterface<DeleteRefusal> {};

// The table has nine rows and both fields are overwritten after the opening, so the case's two
// texts alone decide which check stops the deletion.
TEST_P(DeleteRowsRefusal, ShowsItsWarningAndChangesNothing) {
    const DeleteRefusal& c = GetParam();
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
    // Count and position are both checked: nine rows remain, and a4 has not moved.
    EXPECT_EQ(operands(power).size(), 9);
    EXPECT_EQ(power.table().cell(1, 4), "a4");
}

// One text serves both fields, so this warning does not say which of them is at fault.
const char* const kZero = "删除行的起始位置和结束位置均不能为空或0！";
const char* const kBeyond = "删除行的起始位置和结束位置均不能大于表格的总行数！";

// The pair 10 and 0 breaks two rules and shows that zero is checked before the range. The pair 5
// and 4 breaks only the order, which is checked last.
INSTANTIATE_TEST_SUITE_P(
    Checks, DeleteRowsRefusal,
    ::testing::Values(
        DeleteRefusal{"EmptyBegin", "", "3", kZero}, DeleteRefusal{"ZeroBegin", "0", "3", kZero},
        DeleteRefusal{"DoubleZeroBegin", "00", "3", kZero}, DeleteRefusal{"EmptyEnd", "2", "", kZero},
        DeleteRefusal{"ZeroEnd", "2", "0", kZero}, DeleteRefusal{"DoubleZeroEnd", "2", "00", kZero},
        // Zero comes before the range, whichever field holds it.
        DeleteRefusal{"BeginBeyondBeforeZeroEnd", "10", "0", kZero},
        DeleteRefusal{"BeginBeyond", "10", "12", kBeyond}, DeleteRefusal{"EndBeyond", "2", "10", kBeyond},
        // The range comes before the order of begin and end.
        DeleteRefusal{"EndBeyondAndBeforeBegin", "5", "10", kBeyond},
        DeleteRefusal{"EndBeforeBegin", "5", "4", "删除行的起始位置不能大于结束位置！"}),
    [](const ::testing::TestParamInfo<DeleteRefusal>& info) { return std::string(info.param.name); });

// The end keeps its prompt because nothing was typed, and the failed number reading is reported in
// an error box, with the dialog left open.
TEST_F(DeleteRowsDialogTest, AnEndStillShowingItsPromptFailsTheIntegerReading) {
    fill(power, 9);
    openFrom(power, 4);
    click(dialog.actionButton);
    expectError("'删除到哪一行？' is not a valid integer value.");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(power.table().dataRows(), 9);
}

// Three single deletions take the table from nine rows to six while the dialog waits, so the end 8
// that fitted at the opening is now too large.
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

// The second opening redirects the dialog to root. Its rows 5 and 6 go, leaving four, and power
// keeps all nine.
TEST_F(DeleteRowsDialogTest, TheLastOpenerLosesTheRows) {
    fill(power, 9);
    fill(root, 6);
    openFrom(power, 2);
    enter(dialog.secondField, "3");
    openFrom(root, 5);
    EXPECT_EQ(dialog.caller(), &root);
    EXPECT_EQ(dialog.rowTotalLabel->text(), "当前表格的总行数是6行。");
    EXPECT_EQ(dialog.secondField->text(), "3"); // kept from before the second opening
    // The end kept from power would come before root's begin of 5, so it is replaced.
    enter(dialog.secondField, "6");
    click(dialog.actionButton);
    EXPECT_EQ(operands(root), QStringList({"a1", "a2", "a3", "a4"}));
    EXPECT_EQ(sizeBar(root)->text(0), "表格行数：4行");
    EXPECT_EQ(power.table().dataRows(), 9);
}

} // namespace
} // namespace vantrel
