// The batch-value dialog, opened from the recorders' "数据(&S)" menu and driven as a user does.
#include "fill_dialog_fixture.h"
#include "recorder/dialogs/value_fill_dialog.h"
#include "support/recorder_controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace vantrel {
namespace {

using namespace testing;

// Fills a range of rows in one column with a single value through the batch dialog and checks what
// reaches the tables. Both recorders share the dialog, and opening it takes over the caller's
// current row as the start row and its row total. Pressing the add button checks the input, writes
// the cells, then computes the results of the filled rows. A warning or an error keeps the dialog
// open; success hides it and empties the value.
class BatchValueDialog : public FillDialogFixture {
  protected:
    ValueFillDialog& dialog = built(app.windows->valueFillDialog());

    // The current row has to be set first, because opening copies it into the start-row field.
    void openFrom(RecorderWindow& recorder, int currentRow) {
        recorder.setCurrentRow(currentRow);
        trigger(&recorder, "valaddconbybatch");
    }
};

TEST_F(BatchValueDialog, CreatedWithItsTextsAndAnEmptyColumnList) {
    EXPECT_EQ(dialog.windowTitle(), "请输入要添加的值与添加值的区域");
    EXPECT_EQ(dialog.group->title(), "在这里输入要添加的值与添加值的区域");
    EXPECT_TRUE(dialog.group->font().bold());
    EXPECT_FALSE(dialog.valueLabel->font().bold());
    EXPECT_TRUE(dialog.attentionLabel->font().bold());
    EXPECT_EQ(dialog.valueField->text(), "请输入要添加的值");
    EXPECT_EQ(textColour(dialog.valueField), QColor(128, 128, 128));
    EXPECT_EQ(dialog.rowTotalLabel->text(), "当前表格的总行数");
    EXPECT_EQ(dialog.columnList->count(), 0);
    const std::pair<const char*, const char*> captions[] = {
        {"addvaluex", "添加的值："},
        {"addbeginx", "添加值的起始行："},
        {"addendx", "添加值的结束行："},
        {"addto", "添加至"},
        {"addto3", "列"},
        {"attention", "注意："},
        {"Label1", "添加值的起始行和结束行均不能为0或大于表格的总行数。"}};
    for (const auto& [name, text] : captions) {
        auto* label = dialog.findChild<QLabel*>(name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->text(), QString::fromUtf8(text)) << name;
    }
    EXPECT_EQ(dialog.addButton->text(), "添加");
    EXPECT_EQ(dialog.valueField->accessibleName(), "添加的值");
}

TEST_F(BatchValueDialog, OpeningWritesParametersRowTotalStartRowAndTheCallersColumns) {
    fill(root, 7);
    dialog.valueField->setValue("5");
    openFrom(root, 3);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.caller(), &root);
    EXPECT_EQ(dialog.rowTotal(), 7);
    EXPECT_EQ(dialog.rowTotalLabel->text(), "当前表格的总行数是7行。");
    EXPECT_EQ(dialog.firstRowField->text(), "3");
    // The value is turned grey, its text left alone.
    EXPECT_EQ(dialog.valueField->text(), "5");
    EXPECT_EQ(textColour(dialog.valueField), QColor(128, 128, 128));
    EXPECT_EQ(items(dialog.columnList), QStringList({"被开方数", "根指数"}));
    EXPECT_EQ(dialog.columnList->currentText(), "被开方数");

    // The dialog is hidden first because a second opening while it is visible keeps the column
    // list of the first caller.
    dialog.hide();
    openFrom(power, 1);
    EXPECT_EQ(items(dialog.columnList), QStringList({"底数", "指数"}));
    EXPECT_EQ(dialog.columnList->currentText(), "底数");
}

// The value field takes one minus and one point and drops further ones, so "a-1.-5.+" becomes
// "-1.5". The row field keeps digits alone, and typing into the column list changes nothing.
TEST_F(BatchValueDialog, KeyFilters) {
    openFrom(power, 1);
    enter(dialog.valueField, "a-1.-5.+\r");
    EXPECT_EQ(dialog.valueField->text(), "-1.5");
    enter(dialog.firstRowField, "1a-.2\r");
    EXPECT_EQ(dialog.firstRowField->text(), "12");
    enterList(dialog.columnList, "x指1");
    EXPECT_EQ(dialog.columnList->currentText(), "底数");
}

TEST_F(BatchValueDialog, PromptSteps) {
    openFrom(power, 1);
    focus(dialog.valueField);
    EXPECT_EQ(dialog.valueField->text(), "");
    focus(dialog.lastRowField);
    EXPECT_EQ(dialog.valueField->text(), "请输入要添加的值");
}

// Rows 1 to 3 hold index 2, so each result is the square root of 1.5, while the filled cells keep
// the text "1.50" as typed. Row 5 has operands and a result outside the range; "kept" shows that
// its result is not computed again.
TEST_F(BatchValueDialog, FillsTheRootRecorderAndEmptiesTheValue) {
    clearTables();
    for (int r = 1; r <= 3; ++r)
        root.table().setCell(2, r, "2");
    root.table().setCell(1, 5, "-4");
    root.table().setCell(2, 5, "2");
    root.table().setCell(3, 5, "kept");
    openFrom(root, 1);
    enter(dialog.valueField, "1.50");
    enter(dialog.lastRowField, "3");
    click(dialog.addButton);
    EXPECT_TRUE(app.dialogs.shown.empty());
    EXPECT_EQ(column(root, 1, 1, 4), QStringList({"1.50", "1.50", "1.50", ""}));
    EXPECT_EQ(column(root, 3, 1, 5),
              QStringList({"1.22474487139159", "1.22474487139159", "1.22474487139159", "", "kept"}));
    EXPECT_EQ(recordGrid(root)->model()->index(0, 2).data().toString(), "1.22474487139159");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.valueField->text(), "");
    EXPECT_EQ(dialog.firstRowField->text(), "1");
    EXPECT_EQ(dialog.lastRowField->text(), "3");
    EXPECT_EQ(column(power, 1, 1, 3), QStringList({"", "", ""}));
}

TEST_F(BatchValueDialog, WarningsKeepTheDialogOpen) {
    clearTables();
    openFrom(power, 1);
    // Nothing has been typed, so the field's prompt must count as empty and not as a value.
    click(dialog.addButton);
    expectWarning("添加的值不能为空！");
    enter(dialog.valueField, "7");
    // Row 12 is both past the table's end and after end row 1; the warning is the one about the
    // row total.
    enter(dialog.firstRowField, "12");
    enter(dialog.lastRowField, "1");
    click(dialog.addButton);
    expectWarning("添加值的起始行和结束行均不能大于表格的总行数！");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(column(power, 1, 1, 9), QStringList(9, ""));
}

// Row 2 alone has an exponent, so a result is due there, and reading "5-" as a number fails. Row 3
// holds "5-" as well, which shows that the failure neither cuts the writing short nor takes it
// back.
TEST_F(BatchValueDialog, AFailureInTheRefreshKeepsTheWrittenCellsAndTheDialog) {
    clearTables();
    power.table().setCell(2, 2, "2");
    openFrom(power, 1);
    enter(dialog.valueField, "5-");
    enter(dialog.lastRowField, "3");
    click(dialog.addButton);
    expectError("'5-' is not a valid floating point value.");
    EXPECT_EQ(column(power, 1, 1, 3), QStringList({"5-", "5-", "5-"}));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.valueField->text(), "5-");
}

// A second opening while the dialog is visible keeps the first caller's column list; the
// fill still goes to the operand column of the last caller's table.
TEST_F(BatchValueDialog, TheLastOpenerIsFilled) {
    clearTables();
    openFrom(power, 2);
    openFrom(root, 4);
    EXPECT_EQ(items(dialog.columnList), QStringList({"底数", "指数"}));
    EXPECT_EQ(dialog.firstRowField->text(), "4");
    enter(dialog.valueField, "9");
    // Start and end are both 4, so exactly one row is filled and rows 3 and 5 stay empty.
    enter(dialog.lastRowField, "4");
    click(dialog.addButton);
    EXPECT_EQ(column(root, 1, 3, 5), QStringList({"", "9", ""}));
    EXPECT_EQ(column(power, 1, 1, 9), QStringList(9, ""));
}

} // namespace
} // namespace vantrel
