// The random-fill dialog, opened from the recorders' "数据(&S)" menu and driven as a user does.
#include "fill_dialog_fixture.h"
#include "recorder/dialogs/random_fill_dialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <set>

namespace vantrel {
namespace {

using namespace testing;

class RandomDialog : public FillDialogFixture {
  protected:
    RandomFillDialog& dialog = built(app.windows->randomFillDialog());
    // The precision list is editable, so its text and its prompt colour are read from the line
    // edit inside it.
    QLineEdit* precision() const { return dialog.precisionList->lineEdit(); }

    // The current row is set before the menu entry is triggered because opening copies it into the
    // first-row field. The entry's name comes from the recorder's info, as it is not taken to be
    // the same for both recorders.
    void openFrom(RecorderWindow& recorder, int currentRow) {
        recorder.setCurrentRow(currentRow);
        trigger(&recorder, recorder.info().randomFillItem);
    }

    void range(const QString& minimum, const QString& maximum, const QString& precisionText) {
        enter(dialog.minimumField, minimum);
        enter(dialog.maximumField, maximum);
        enterList(dialog.precisionList, precisionText);
    }
};

TEST_F(RandomDialog, CreatedWithPromptsAndThePrecisionList) {
    EXPECT_EQ(dialog.windowTitle(), "请输入随机数范围、精确度与添加随机数的区域");
    EXPECT_EQ(dialog.group->title(), "在这里输入随机数范围、精确度与添加随机数的区域");
    EXPECT_EQ(dialog.minimumField->text(), "请输入最小值");
    EXPECT_EQ(dialog.maximumField->text(), "请输入最大值");
    EXPECT_EQ(precision()->text(), "请输入精确度");
    EXPECT_EQ(textColour(precision()), QColor(128, 128, 128));
    // Sixteen powers of ten: nine whole steps from 1 up to 100000000, then seven fractions from
    // 0.1 down to 0.0000001.
    EXPECT_EQ(items(dialog.precisionList),
              QStringList({"1", "10", "100", "1000", "10000", "100000", "1000000", "10000000", "100000000",
                           "0.1", "0.01", "0.001", "0.0001", "0.00001", "0.000001", "0.0000001"}));
    EXPECT_EQ(dialog.rangeRuleNote->text(), "随机数的最小值不可大于最大值。");
    EXPECT_EQ(dialog.minimumLabel->text(), "随机数最小值：");
    EXPECT_EQ(dialog.precisionLabel->text(), "随机数精确度：");
}

TEST_F(RandomDialog, BothRecordersOpenItWithoutRecolouring) {
    // Set before the opening to show that the opening leaves the minimum black. The batch-value
    // dialog, by contrast, turns its value grey when it opens.
    dialog.minimumField->setValue("3");
    openFrom(root, 2);
    EXPECT_EQ(dialog.caller(), &root);
    EXPECT_EQ(dialog.rowTotalLabel->text(), "当前表格的总行数是9行。");
    EXPECT_EQ(dialog.firstRowField->text(), "2");
    EXPECT_EQ(textColour(dialog.minimumField), QColor(Qt::black));
    dialog.hide();
    openFrom(power, 1);
    EXPECT_EQ(dialog.caller(), &power);
}

TEST_F(RandomDialog, ThePrecisionListFiltersKeysAndHasPromptSteps) {
    openFrom(power, 1);
    focus(dialog.precisionList);
    EXPECT_EQ(precision()->text(), "");
    EXPECT_EQ(textColour(precision()), QColor(Qt::black));
    // Key by key: "-" is refused, "0" and "." are taken, "a" is refused, "1" is taken, the second
    // "." is refused and "5" is taken, which leaves "0.15".
    type(dialog.precisionList, "-0.a1.5");
    EXPECT_EQ(precision()->text(), "0.15");
    // Leaving the list empty is what brings the grey prompt back, so the text goes first and the
    // focus moves afterwards.
    precision()->clear();
    focus(dialog.firstRowField);
    EXPECT_EQ(precision()->text(), "请输入精确度");
    EXPECT_EQ(textColour(precision()), QColor(128, 128, 128));
    // This dialog's column list takes typing.
    enterList(dialog.columnList, "列");
    EXPECT_EQ(dialog.columnList->currentText(), "列");
}

TEST_F(RandomDialog, FillsWithinTheRangeAndKeepsEveryField) {
    clearTables();
    // The fill runs to row 10, so the table needs ten data rows; their texts are then cleared so
    // that what is read later comes from the fill.
    fill(power, 10);
    power.table().clearData(1, 11);
    openFrom(power, 1);
    range("1", "6", "1");
    enter(dialog.lastRowField, "10");
    click(dialog.addButton);
    EXPECT_TRUE(app.dialogs.shown.empty());
    // The values are random, so the check is membership: from 1 to 6 in steps of 1, both ends
    // included, there are six possible texts.
    for (const QString& cell : column(power, 1, 1, 10))
        EXPECT_TRUE(QStringList({"1", "2", "3", "4", "5", "6"}).contains(cell)) << cell.toStdString();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.minimumField->text(), "1");
    EXPECT_EQ(dialog.maximumField->text(), "6");
    EXPECT_EQ(precision()->text(), "1");
    EXPECT_EQ(dialog.lastRowField->text(), "10");
}

TEST_F(RandomDialog, RefreshesOnlyTheFilledRows) {
    // Column 2 holds the exponent 2 in five rows and column 3 an old result. The fill covers rows
    // 2 to 4, so a recalculation that reached too far would overwrite "stale" in row 1 or 5.
    clearTables();
    for (int r = 1; r <= 5; ++r) {
        power.table().setCell(2, r, "2");
        power.table().setCell(3, r, "stale");
    }
    openFrom(power, 2);
    range("-1.5", "1.5", "0.5");
    enter(dialog.lastRowField, "4");
    click(dialog.addButton);
    const QStringList results = column(power, 3, 1, 5);
    EXPECT_EQ(results[0], "stale");
    EXPECT_EQ(results[4], "stale");
    // The operands are multiples of 0.5 from -1.5 to 1.5. Squared, the sign drops out: 1.5 gives
    // 2.25, 1 gives 1, 0.5 gives 0.25 and 0 gives 0. The list counts from 0, so indices 1 to 3 are
    // rows 2 to 4.
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(QStringList({"2.25", "1", "0.25", "0"}).contains(results[i])) << results[i].toStdString();
}

TEST_F(RandomDialog, Warnings) {
    openFrom(power, 1);
    // Nothing has been typed yet: fields that still show their prompts count as empty.
    click(dialog.addButton);
    expectWarning("随机数的最小值和最大值均不能为空！");
    // A precision of 1 is whole, so the minimum 1.5 is refused although it lies below the maximum.
    range("1.5", "10", "1");
    enter(dialog.lastRowField, "2");
    click(dialog.addButton);
    expectWarning("当精确值为整数时，最小值和最大值必须为整数！");
    // Both ends are whole now, which gets past the previous check and leaves only the order, 6
    // above 1, to object to.
    range("6", "1", "1");
    click(dialog.addButton);
    expectWarning("随机数的最小值不可大于最大值！");
    EXPECT_TRUE(dialog.isVisible());
    // None of the three refusals may have written to the rows that were asked for.
    EXPECT_EQ(column(power, 1, 1, 2), QStringList({"", ""}));
}

} // namespace
} // namespace vantrel
