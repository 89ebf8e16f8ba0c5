// The add-rows dialog, driven through its fields and button from the recorders' menus.
#include "recorder/dialogs/TForm8.h"
#include "recorder_fixture.h"

#include <QLabel>
#include <QPushButton>

namespace vantrel {
namespace {

using namespace testing;

// Drives one add-rows form as a user would: open it from a recorder's menu at a chosen row, type a
// count, click, then read the table, the row-count text and the form. The same form serves both
// recorders, so what an opening or a confirmation leaves in its fields is still there the next
// time. The current row has to be set before the menu action, because the opening copies it into
// the start field. The tests cover the insertion, the refusals, and a form left open while its
// table or its opener changes.
class AddRowsDialog : public RecorderFixture {
  protected:
    TForm8& dialog = built(app.forms().Form8);

    void openFrom(RecorderWindow& recorder, int currentRow) {
        recorder.setCurrentRow(currentRow);
        trigger(&recorder, "addmorerow");
    }
};

TEST_F(AddRowsDialog, OpeningWritesTheParametersTheStartAndTheRowTotal) {
    fill(power, 9);
    openFrom(power, 4);
    EXPECT_TRUE(dialog.isVisible());
    // The opener is held as text: "Unit3" stands for the power recorder here, and "Unit4" for the
    // root recorder in the test with two openers.
    EXPECT_EQ(dialog.callerunit, "Unit3");
    EXPECT_EQ(dialog.rowtotal, 9);
    EXPECT_EQ(dialog.Label2->text(), "当前表格的总行数是9行。");
    EXPECT_EQ(dialog.addlocation->text(), "4");
    // The start keeps its colour; the count shows its prompt in grey at the first opening.
    EXPECT_EQ(dialog.addlocation->palette().color(QPalette::Text), PromptedField::promptColor());
    EXPECT_EQ(dialog.addcount->text(), "增加多少行？");
    EXPECT_EQ(dialog.addcount->palette().color(QPalette::Text), PromptedField::promptColor());
}

TEST_F(AddRowsDialog, AddsThreeRowsAtRowFourOfNine) {
    fill(power, 9);
    openFrom(power, 4);
    enter(dialog.addcount, "3");
    click(dialog.add);
    EXPECT_TRUE(app.dialogs.shown.empty());
    // The new rows take the place of the start row and push it down. With start 4 and count 3,
    // rows 4 to 6 are blank, a4 moves to row 7 and a9 to row 12.
    EXPECT_EQ(operands(power),
              QStringList({"a1", "a2", "a3", "", "", "", "a4", "a5", "a6", "a7", "a8", "a9"}));
    // The column comes first in cell, so this reads column 3 of row 12 and shows that the other
    // columns moved down together with the operands.
    EXPECT_EQ(power.table().cell(3, 12), "c9");
    EXPECT_TRUE(numbered(power));
    EXPECT_EQ(power.stat1->text(0), "表格行数：12行");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.addcount->text(), "");
    EXPECT_EQ(dialog.addlocation->text(), "");
    EXPECT_EQ(root.table().dataRows(), 9);

    // The new spare row holds its number, so one more row at the end leaves no gap.
    power.setCurrentRow(12);
    trigger(&power, "addrow");
    EXPECT_EQ(power.table().cell(0, 13), "13");
    EXPECT_EQ(power.stat1->text(0), "表格行数：13行");
}

// The start may equal the row total but not pass it. Start 9 with count 2 leaves rows 9 and 10
// blank and moves a9 to row 11; a start of 10 is refused in the cases below.
TEST_F(AddRowsDialog, StartEqualToTheRowTotalPutsTheRowsBeforeTheLastRow) {
    fill(power, 9);
    openFrom(power, 9);
    enter(dialog.addcount, "2");
    click(dialog.add);
    EXPECT_EQ(operands(power), QStringList({"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "", "", "a9"}));
}

struct Refusal {
    const char* name;
    // An empty string differs from nullptr: it empties the field. With a null start the field
    // keeps the "4" written by the opening.
    const char* count; // nullptr: leave the field as it is
    const char* start;
    const char* warning;
};

class AddRowsRefusal : public AddRowsDialog, public ::testing::WithParamInterface<Refusal> {};

TEST_P(AddRowsRefusal, ShowsItsWarningAndChangesNothing) {
    const Refusal& c = GetParam();
    fill(power, 9);
    openFrom(power, 4);
    if (c.count) enterOrEmpty(dialog.addcount, QString::fromUtf8(c.count));
    if (c.start) enterOrEmpty(dialog.addlocation, QString::fromUtf8(c.start));
    // The texts are read just before the click, so the later comparison shows that a refusal
    // leaves both fields alone, whereas a successful run empties them.
    const QString countBefore = dialog.addcount->text();
    const QString startBefore = dialog.addlocation->text();
    click(dialog.add);
    expectWarning(QString::fromUtf8(c.warning));
    // Exactly one message may appear, even for the case where both count and start break a rule.
    EXPECT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.addcount->text(), countBefore);
    EXPECT_EQ(dialog.addlocation->text(), startBefore);
    EXPECT_EQ(power.table().dataRows(), 9);
    EXPECT_EQ(power.stat1->text(0), "表格行数：9行");
}

INSTANTIATE_TEST_SUITE_P(
    Checks, AddRowsRefusal,
    ::testing::Values(Refusal{"EmptyCount", "", nullptr, "增加的行数不能为空或0！"},
                      Refusal{"ZeroCount", "0", nullptr, "增加的行数不能为空或0！"},
                      Refusal{"DoubleZeroCount", "00", nullptr, "增加的行数不能为空或0！"},
                      // The count comes first, whatever the start holds.
                      Refusal{"ZeroCountBeforeEmptyStart", "0", "", "增加的行数不能为空或0！"},
                      Refusal{"EmptyStart", "3", "", "增加行的起始位置不能为空或0！"},
                      Refusal{"ZeroStart", "3", "0", "增加行的起始位置不能为空或0！"},
                      Refusal{"DoubleZeroStart", "3", "00", "增加行的起始位置不能为空或0！"},
                      Refusal{"StartAfterTheLastRow", "3", "10", "增加行的起始位置不能大于表格的总行数！"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// The prompt is the field's real text, neither empty nor zero, so it gets past the warning for
// those and fails when read as a number.
TEST_F(AddRowsDialog, ACountStillShowingItsPromptFailsTheIntegerReading) {
    fill(power, 9);
    openFrom(power, 4);
    click(dialog.add);
    expectError("'增加多少行？' is not a valid integer value.");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(power.table().dataRows(), 9);
}

TEST_F(AddRowsDialog, AFieldEmptiedAndLeftShowsItsPromptAgainAndFailsTheReading) {
    openFrom(power, 4);
    enter(dialog.addcount, "");
    click(dialog.add); // the button takes the focus from the empty field
    EXPECT_EQ(dialog.addcount->text(), "增加多少行？");
    expectError("'增加多少行？' is not a valid integer value.");
}

// A confirmation empties the count without restoring its prompt, and the next opening rewrites
// only the start. The second click therefore meets an empty count, and the table stays at 9 + 1 =
// 10 rows.
TEST_F(AddRowsDialog, TheCountEmptiedByAConfirmationIsRefusedAtTheNextOpening) {
    openFrom(power, 4);
    enter(dialog.addcount, "1");
    click(dialog.add);
    ASSERT_FALSE(dialog.isVisible());
    openFrom(power, 2);
    EXPECT_EQ(dialog.addcount->text(), "");
    click(dialog.add);
    expectWarning("增加的行数不能为空或0！");
    EXPECT_EQ(power.table().dataRows(), 10);
}

TEST_F(AddRowsDialog, KeyFilterLetsOnlyDigitsAndBackspaceThrough) {
    openFrom(power, 1);
    focus(dialog.addcount);
    // Only 1, 2 and 3 get through, and the backspace then removes the 3. The carriage return
    // neither enters text nor confirms the form.
    type(dialog.addcount, "1-a.2\r3");
    type(dialog.addcount, QString(QChar(8)));
    EXPECT_EQ(dialog.addcount->text(), "12");
    EXPECT_TRUE(dialog.isVisible());
}

// The start is compared with the rows present at the click. Start 6 would pass against the 9 rows
// seen at the opening, but only one row is left.
TEST_F(AddRowsDialog, StartBeyondTheRowsLeftSinceOpeningIsRefused) {
    fill(power, 9);
    openFrom(power, 6);
    enter(dialog.addcount, "2");
    // The table shrinks while the dialog stays open.
    trigger(&power, "delcolall");
    click(dialog.add);
    expectWarning("增加行的起始位置不能大于表格的总行数！");
    EXPECT_EQ(power.table().dataRows(), 1);
}

TEST_F(AddRowsDialog, TheLastOpenerGetsTheRows) {
    fill(power, 9);
    fill(root, 5);
    openFrom(power, 4);
    enter(dialog.addcount, "3");
    openFrom(root, 2);
    EXPECT_EQ(dialog.callerunit, "Unit4");
    EXPECT_EQ(dialog.Label2->text(), "当前表格的总行数是5行。");
    EXPECT_EQ(dialog.addlocation->text(), "2");
    EXPECT_EQ(dialog.addcount->text(), "3"); // kept from before the second opening
    click(dialog.add);
    EXPECT_EQ(operands(root), QStringList({"a1", "", "", "", "a2", "a3", "a4", "a5"}));
    EXPECT_EQ(root.stat1->text(0), "表格行数：8行");
    EXPECT_EQ(power.table().dataRows(), 9);
    EXPECT_EQ(power.stat1->text(0), "表格行数：9行");
}

TEST_F(AddRowsDialog, ClosingKeepsTheFieldsForTheNextOpening) {
    openFrom(power, 1);
    enter(dialog.addcount, "7");
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    openFrom(power, 3);
    EXPECT_EQ(dialog.addcount->text(), "7");
    EXPECT_EQ(dialog.addlocation->text(), "3");
}

} // namespace
} // namespace vantrel
