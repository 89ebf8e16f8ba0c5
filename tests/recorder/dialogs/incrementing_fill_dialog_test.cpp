// The incrementing-fill dialog, opened from the recorders' "数据(&S)" menu and driven as a user does.
#include "fill_dialog_fixture.h"
#include "recorder/dialogs/incrementing_fill_dialog.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace vantrel {
namespace {

using namespace testing;

// Runs the incrementing fill from menu to table: a base value goes into the first row, and each
// following row applies the chosen operator and increment to the value before it. The opening
// supplies the first row and the row total; the test supplies base, last row and column. Filling
// an operand column also updates the results beside it. The dialog is reused, so operator,
// increment, rows and column carry over from one run to the next, while a successful run empties
// the base.
class IncrementingDialog : public FillDialogFixture {
  protected:
    IncrementingFillDialog& dialog = built(app.windows->incrementingFillDialog());

    void openFrom(RecorderWindow& recorder, int currentRow) {
        recorder.setCurrentRow(currentRow);
        trigger(&recorder, "valaddvarbybatch");
    }

    void chooseOperator(const QString& operation) {
        // The text must match a list entry exactly, which for multiplying and dividing means the
        // signs × and ÷. An unknown text gives index -1, and setting that clears the choice.
        dialog.operatorList->setCurrentIndex(dialog.operatorList->findText(operation));
    }
};

TEST_F(IncrementingDialog, CreatedWithItsTextsOperatorAndIncrement) {
    EXPECT_EQ(dialog.windowTitle(), "请输入要添加的值的基数、递增值与添加值的区域");
    EXPECT_EQ(dialog.group->title(), "在这里输入要添加的值的基数、递增值与添加值的区域");
    EXPECT_EQ(dialog.baseLabel->text(), "添加的值的基数：");
    EXPECT_EQ(dialog.baseField->text(), "请输入要添加的值的基数");
    EXPECT_EQ(dialog.incrementLabel->text(), "添加的值的递增值：");
    EXPECT_EQ(items(dialog.operatorList),
              QStringList({"+", "-", QString(QChar(0xD7)), QString(QChar(0xF7))}));
    EXPECT_EQ(dialog.operatorList->currentText(), "+");
    EXPECT_EQ(dialog.incrementField->text(), "1");
    EXPECT_EQ(dialog.rulesNote->text(), "1.递增值支持加减乘除四种运算符，可以为任意整数或小数。\n"
                                        "2.添加值的起始行和结束行均不能为0或大于表格的总行数。");
    // Before the first opening there is no opener, so the label carries no number yet.
    EXPECT_EQ(dialog.rowTotalLabel->text(), "当前表格的总行数");
}

TEST_F(IncrementingDialog, OpeningWritesTheRowTotalIntoLabel7) {
    fill(power, 12);
    openFrom(power, 5);
    EXPECT_EQ(dialog.caller(), &power);
    EXPECT_EQ(dialog.rowTotal(), 12);
    EXPECT_EQ(dialog.rowTotalLabel->text(), "当前表格的总行数是12行。");
    EXPECT_EQ(dialog.firstRowField->text(), "5");
    EXPECT_EQ(textColour(dialog.baseField), QColor(128, 128, 128));
    EXPECT_EQ(dialog.columnList->currentText(), "底数");
}

TEST_F(IncrementingDialog, KeyFilters) {
    openFrom(power, 1);
    enter(dialog.incrementField, "2-.5.-x");
    // The filter judges key by key: one minus and one point are let through, while the second of
    // each and the letter are dropped. It does not check that the text forms a number.
    EXPECT_EQ(dialog.incrementField->text(), "2-.5");
    enterList(dialog.operatorList, "-*");
    // Typing does not change the operator: backspace, "-" and "*" are all ignored, and "+" stays.
    EXPECT_EQ(dialog.operatorList->currentText(), "+");
}

TEST_F(IncrementingDialog, WritesTheRunAndTheResults) {
    clearTables();
    for (int r = 1; r <= 3; ++r)
        power.table().setCell(1, r, "2");
    openFrom(power, 1);
    enter(dialog.baseField, "1");
    enter(dialog.lastRowField, "3");
    // List positions start at the first operand, so index 1 is table column 2, the exponents.
    dialog.columnList->setCurrentIndex(1);
    click(dialog.addButton);
    EXPECT_TRUE(app.dialogs.shown.empty());
    EXPECT_EQ(column(power, 2, 1, 4), QStringList({"1", "2", "3", ""}));
    // With 2 in column 1 the results are 2^1, 2^2 and 2^3. Row 4 stays empty, because the last row
    // 3 is the end of the run.
    EXPECT_EQ(column(power, 3, 1, 4), QStringList({"2", "4", "8", ""}));
    EXPECT_FALSE(dialog.isVisible());
    // Only the base is emptied; operator, increment, rows and column stay for the next run.
    EXPECT_EQ(dialog.baseField->text(), "");
    EXPECT_EQ(dialog.incrementField->text(), "1");
    EXPECT_EQ(dialog.lastRowField->text(), "3");
    EXPECT_EQ(dialog.columnList->currentText(), "指数");

    openFrom(power, 1);
    enter(dialog.baseField, "100");
    chooseOperator(QString(QChar(0xF7)));
    enter(dialog.incrementField, "3");
    enter(dialog.lastRowField, "5");
    dialog.columnList->setCurrentIndex(0);
    click(dialog.addButton);
    // Each value is the one above divided by 3, written with up to 15 significant digits. A
    // trailing zero is dropped, which makes the fourth value one digit shorter.
    EXPECT_EQ(column(power, 1, 1, 5), QStringList({"100", "33.3333333333333", "11.1111111111111",
                                                   "3.7037037037037", "1.23456790123457"}));
}

TEST_F(IncrementingDialog, AnEmptiedOperatorIsRefused) {
    openFrom(power, 1);
    enter(dialog.baseField, "1");
    focus(dialog.operatorList);
    dialog.operatorList->lineEdit()->selectAll();
    // The list ignores typed characters, so the test sends it a Delete key press on the selected
    // text. sendEvent does not take ownership, so the event can live on the stack.
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(dialog.operatorList, &del);
    ASSERT_EQ(dialog.operatorList->currentText(), "");
    click(dialog.addButton);
    expectWarning("请选择递增符号！");
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(IncrementingDialog, AnOverflowKeepsTheRowsWrittenAndTheDialogOpen) {
    clearTables();
    // The product for row 2 would be 1e310, above the largest double of about 1.8e308. Row 1 has
    // been written by then and is not undone.
    openFrom(root, 1);
    // Pasted: "e" cannot be typed.
    dialog.baseField->setValue("1e300");
    chooseOperator(QString(QChar(0xD7)));
    dialog.incrementField->setValue("1e10");
    enter(dialog.lastRowField, "3");
    click(dialog.addButton);
    expectError("Floating point overflow.");
    EXPECT_EQ(column(root, 1, 1, 3), QStringList({"1E300", "", ""}));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.baseField->text(), "1e300");
}

// The list built for the power recorder names its columns; after the root recorder opened
// the visible dialog, "底数" still means the operand column of the root recorder's table.
TEST_F(IncrementingDialog, TheLastOpenerIsFilled) {
    clearTables();
    // Column 2 of the root table holds the root index, so with 2 in each row the results are the
    // square roots of 4, 5 and 6.
    for (int r = 1; r <= 3; ++r)
        root.table().setCell(2, r, "2");
    openFrom(power, 1);
    openFrom(root, 1);
    // The list still shows the power recorder's name for the first column. The values land in the
    // root table all the same.
    ASSERT_EQ(dialog.columnList->currentText(), "底数");
    enter(dialog.baseField, "4");
    enter(dialog.lastRowField, "3");
    click(dialog.addButton);
    EXPECT_EQ(column(root, 1, 1, 3), QStringList({"4", "5", "6"}));
    EXPECT_EQ(column(root, 3, 1, 3), QStringList({"2", "2.23606797749979", "2.44948974278318"}));
    EXPECT_EQ(root.table().cell(0, 1), "1");
    // The power recorder opened the dialog first, but its cleared column must stay empty.
    EXPECT_EQ(column(power, 1, 1, 9), QStringList(9, ""));
}

} // namespace
} // namespace vantrel
