// The column-width dialog, driven through its fields and buttons from the recorders' menus.
#include "recorder/dialogs/column_widths_dialog.h"
#include "recorder/dialogs/size_dialog.h"
#include "recorder_fixture.h"
#include "support/recorder_controls.h"

#include <QHeaderView>
#include <QPushButton>

namespace vantrel {
namespace {

using namespace testing;

// The dialog belongs to the window set and serves both recorders, so what one opening leaves in
// the fields is still there when the other recorder opens it.
class ColumnWidthDialog : public RecorderFixture {
  protected:
    // Base members are initialised first, so app and its windows already exist when this reference
    // is bound.
    ColumnWidthsDialog& dialog = built(app.windows->columnWidthsDialog());

    // Index 0 is the number column and 1 to 3 are the recorder's own columns, the same order as
    // layout.columnWidths.
    std::array<PromptedField*, 4> fields() const {
        return {dialog.widthFields[0], dialog.widthFields[1], dialog.widthFields[2], dialog.widthFields[3]};
    }

    // Types the widths key by key in field order, which leaves the focus in the last field until
    // the next click. An empty text must not come through here, because a field left empty takes
    // its prompt back.
    void enterWidths(const QStringList& widths) {
        for (std::size_t i = 0; i < 4; ++i)
            enter(fields()[i], widths[static_cast<int>(i)]);
    }

    // Reads what the width bar tells the user, so a test can check the display apart from the
    // stored layout.
    static QStringList widthPanels(const RecorderWindow& recorder) {
        return {columnWidthBar(recorder)->text(1), columnWidthBar(recorder)->text(2),
                columnWidthBar(recorder)->text(3), columnWidthBar(recorder)->text(4)};
    }
};

// Opened from the root recorder, the prompts carry that recorder's column names; the number column
// is not among columnNames() but has a prompt of its own.
TEST_F(ColumnWidthDialog, OpeningWritesTheTagTheNamesAndTheGreyPrompts) {
    trigger(&root, "setcolwidth");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.caller(), &root);
    EXPECT_EQ(dialog.columnNames(), QStringList({"被开方数", "根指数", "开方根"}));
    const QStringList prompts{"请输入编号列的列宽", "请输入被开方数列的列宽", "请输入根指数列的列宽",
                              "请输入开方根列的列宽"};
    for (std::size_t i = 0; i < 4; ++i) {
        if (fields()[i]->hasFocus()) continue; // the focus took a prompt away
        EXPECT_EQ(fields()[i]->text(), prompts[static_cast<int>(i)]);
        EXPECT_EQ(fields()[i]->palette().color(QPalette::Text), PromptedField::promptColor());
    }
}

// A new table already has the default widths, so the test first makes all four 10; otherwise the
// final comparison would hold even if confirming stored nothing.
TEST_F(ColumnWidthDialog, DefaultThenConfirmGivesTheDefaultWidths) {
    power.table().layout.columnWidths = {10, 10, 10, 10};
    power.applyLayout();
    trigger(&power, "setcolwidth");
    click(dialog.defaultButton);
    EXPECT_EQ(dialog.widthFields[1]->text(), "120");
    // The colours stay: a field that showed its grey prompt shows the width in grey.
    EXPECT_EQ(dialog.widthFields[3]->palette().color(QPalette::Text), PromptedField::promptColor());
    click(dialog.okButton);
    EXPECT_TRUE(app.dialogs.shown.empty());
    EXPECT_EQ(power.table().layout.columnWidths, (std::array<int, 4>{30, 120, 120, 180}));
    // The number column is the grid's vertical header, so grid column 2 is the result column,
    // which is index 3 in the layout.
    EXPECT_EQ(recordGrid(power)->columnWidth(2), 180);
    EXPECT_EQ(widthPanels(power),
              QStringList({"编号列：30像素", "底数列：120像素", "指数列：120像素", "幂列：180像素"}));
    EXPECT_FALSE(dialog.isVisible());
    // A successful confirmation empties the fields, prompts included, and this decides what the
    // next opening finds.
    for (PromptedField* field : fields())
        EXPECT_EQ(field->text(), "");

    // Reopening shows the prompts again in col2..col4 and leaves col1 empty.
    trigger(&power, "setcolwidth");
    EXPECT_EQ(dialog.widthFields[0]->text(), "");
    EXPECT_EQ(dialog.widthFields[2]->text(), "请输入指数列的列宽");
}

// Pins the limit to the pixel: 40 + 100 + 100 + 239 = 479 is refused and 478 is accepted, so the
// table starts 478 wide.
TEST_F(ColumnWidthDialog, ASumEqualToTheTableWidthIsAcceptedOneMoreIsNot) {
    trigger(&power, "setcolwidth");
    enterWidths({"40", "100", "100", "239"});
    click(dialog.okButton);
    expectWarning("4列的列宽总和不可超过表格宽度！");
    EXPECT_TRUE(dialog.isVisible());
    // A refusal keeps what was typed, so the second attempt below needs to retype only the last
    // field.
    EXPECT_EQ(dialog.widthFields[3]->text(), "239");
    EXPECT_EQ(power.table().layout.columnWidths, (std::array<int, 4>{30, 120, 120, 180}));
    EXPECT_EQ(columnWidthBar(power)->text(4), "幂列：180像素");

    // The recorded boxes stay until cleared; without this the check that the second attempt shows
    // none would fail.
    app.dialogs.clear();
    enter(dialog.widthFields[3], "238");
    click(dialog.okButton);
    EXPECT_TRUE(app.dialogs.shown.empty());
    EXPECT_EQ(power.table().layout.columnWidths, (std::array<int, 4>{40, 100, 100, 238}));
    EXPECT_EQ(widthPanels(power),
              QStringList({"编号列：40像素", "底数列：100像素", "指数列：100像素", "幂列：238像素"}));
}

// The default widths add up to 30 + 120 + 120 + 180 = 450, which fits the starting width, so the
// refusal can come only from the new width of 400.
TEST_F(ColumnWidthDialog, TheCheckComparesWithANewTableWidth) {
    trigger(&power, "settablewidth");
    enter(app.windows->sizeDialog().valueField, "400");
    click(app.windows->sizeDialog().okButton);
    trigger(&power, "setcolwidth");
    click(dialog.defaultButton);
    click(dialog.okButton); // 450 > 400
    expectWarning("4列的列宽总和不可超过表格宽度！");
}

struct Refusal {
    const char* name;
    // Index into widthFields: 0 is the number column, 3 the result column.
    std::size_t field;
    const char* text; // nullptr: the field still shows its prompt
};

// Adds the case parameter to the dialog's fixture, so each refusal runs with a new App.
class ColumnWidthRefusal : public ColumnWidthDialog, public ::testing::WithParamInterface<Refusal> {};

TEST_P(ColumnWidthRefusal, IsRefusedWithTheWidthWarning) {
    const Refusal& c = GetParam();
    trigger(&power, "setcolwidth");
    // The valid widths add up to at most 330, well inside the table, so the warning about the sum
    // cannot stand in for the one expected.
    const QStringList widths{"30", "100", "100", "100"};
    for (std::size_t i = 0; i < 4; ++i) {
        // A prompt case is skipped here and handled after the loop, since entering the field would
        // take its prompt away.
        if (i == c.field && !c.text) continue;
        if (i == c.field)
            enterOrEmpty(fields()[i], QString::fromUtf8(c.text));
        else
            enter(fields()[i], widths[static_cast<int>(i)]);
    }
    // The field may have lost its prompt to the focus at the opening, so the prompt is put back
    // once the other fields are typed.
    if (!c.text) fields()[c.field]->showPrompt(); // as left by the opening
    click(dialog.okButton);
    expectWarning("列宽不能为空或0！");
    // Exactly one box: the first bad field ends the check, with no second warning after it.
    EXPECT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(power.table().layout.columnWidths, (std::array<int, 4>{30, 120, 120, 180}));
}

// A prompt counts as an empty width here and gives the warning, not an integer error. "00" shows
// that zero is recognised in more than its one-digit form.
INSTANTIATE_TEST_SUITE_P(Checks, ColumnWidthRefusal,
                         ::testing::Values(Refusal{"NumberColumnPrompt", 0, nullptr},
                                           Refusal{"OperandColumnPrompt", 1, nullptr},
                                           Refusal{"ResultColumnEmpty", 3, ""}, Refusal{"ZeroWidth", 2, "0"},
                                           Refusal{"DoubleZeroWidth", 3, "00"}),
                         [](const ::testing::TestParamInfo<Refusal>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must be unique within the suite.
                             return std::string(info.param.name);
                         });

// Reset empties the fields; it brings back neither the prompts nor the widths in use, so
// confirming straight after it meets empty widths.
TEST_F(ColumnWidthDialog, ResetThenConfirmIsRefused) {
    trigger(&power, "setcolwidth");
    click(dialog.defaultButton);
    click(dialog.resetButton);
    for (PromptedField* field : fields())
        EXPECT_EQ(field->text(), "");
    click(dialog.okButton);
    expectWarning("列宽不能为空或0！");
}

TEST_F(ColumnWidthDialog, AWidthForTheHiddenNumberColumnShowsItAgain) {
    trigger(&power, "hideid");
    // Asserted first, because the checks after the confirmation mean nothing if the header was
    // visible all along.
    ASSERT_FALSE(recordGrid(power)->verticalHeader()->isVisible());
    trigger(&power, "setcolwidth");
    enterWidths({"25", "100", "100", "100"});
    click(dialog.okButton);
    EXPECT_TRUE(recordGrid(power)->verticalHeader()->isVisible());
    EXPECT_EQ(recordGrid(power)->verticalHeader()->width(), 25);
    EXPECT_EQ(columnWidthBar(power)->text(1), "编号列：25像素");
}

// The second opening comes while the dialog is still visible. It makes root the caller, so the
// confirmation must change root and leave power as it was.
TEST_F(ColumnWidthDialog, TheLastOpenerGetsTheWidthsWithItsLabels) {
    trigger(&power, "setcolwidth");
    enterWidths({"35", "101", "102", "103"});
    trigger(&root, "setcolwidth");
    // The typed number width survives the change of recorder, as that column is common to both,
    // while the fields checked next drop their typed widths for root's prompts.
    EXPECT_EQ(dialog.widthFields[0]->text(), "35");
    EXPECT_EQ(dialog.widthFields[1]->text(), "请输入被开方数列的列宽");
    EXPECT_EQ(dialog.widthFields[3]->text(), "请输入开方根列的列宽");
    enter(dialog.widthFields[1], "110");
    enter(dialog.widthFields[2], "111");
    enter(dialog.widthFields[3], "112");
    click(dialog.okButton);
    EXPECT_TRUE(app.dialogs.shown.empty());
    EXPECT_EQ(root.table().layout.columnWidths, (std::array<int, 4>{35, 110, 111, 112}));
    EXPECT_EQ(widthPanels(root), QStringList({"编号列：35像素", "被开方数列：110像素", "根指数列：111像素",
                                              "开方根列：112像素"}));
    EXPECT_EQ(power.table().layout.columnWidths, (std::array<int, 4>{30, 120, 120, 180}));
    EXPECT_EQ(columnWidthBar(power)->text(2), "底数列：120像素");
}

} // namespace
} // namespace vantrel
