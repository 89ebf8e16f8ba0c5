// The single-value input dialog for the row height, the table height and the table width.
#include "recorder/dialogs/size_dialog.h"
#include "recorder_fixture.h"
#include "support/recorder_controls.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace vantrel {
namespace {

using namespace testing;

// Drives one size dialog through the recorders' menus and checks what a value does to the table,
// the window and the status panels. Both recorders share the dialog: a menu item sets its caller
// and its setting, and OK applies the typed number to that caller as that quantity. A refused
// value leaves table and window as they were, while an accepted one hides the dialog and clears
// its caller. The expected numbers start from a table 214 pixels high and 478 wide with 20 pixel
// rows.
class SizeDialogTest : public RecorderFixture {
  protected:
    SizeDialog& dialog = app.windows->sizeDialog();

    // Runs the whole user path: open for this recorder, type, press OK. It asserts nothing itself,
    // so a caller has to check that the value was taken; a refused one would leave the dialog
    // open.
    void confirm(RecorderWindow& recorder, const char* menuItem, const QString& value) {
        trigger(&recorder, menuItem);
        enter(dialog.valueField, value);
        click(dialog.okButton);
    }

    static QPoint centreOf(const QWidget& window) { return window.frameGeometry().center(); }
    static QPoint desktopCentre() { return QGuiApplication::primaryScreen()->availableGeometry().center(); }
};

// One menu item with the setting and the texts it must put into the dialog. The texts are UTF-8
// bytes, so they go through QString::fromUtf8 before comparison. menuItem also becomes the test's
// name, so it must be unique and made of letters, digits or underscores.
struct Opening {
    const char* menuItem;
    SizeSetting setting;
    const char* quantity;
    const char* caption;
    const char* groupTitle;
    const char* notice;
};

class SizeDialogOpening : public SizeDialogTest, public ::testing::WithParamInterface<Opening> {};

TEST_P(SizeDialogOpening, WritesTheKindsTextsAndGrowsForTheNote) {
    const Opening& c = GetParam();
    trigger(&root, c.menuItem);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.caller(), &root);
    EXPECT_EQ(dialog.setting(), c.setting);
    EXPECT_EQ(dialog.valueField->accessibleName(), QString::fromUtf8(c.quantity));
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_EQ(dialog.group->title(), QString::fromUtf8(c.groupTitle));
    EXPECT_EQ(dialog.note->text(), QString::fromUtf8(c.notice));
    // An open dialog is 13 pixels taller than at rest, 162 against 149, and the group box takes
    // the same 13, 94 against 81, to make room for the note.
    EXPECT_EQ(dialog.outerHeight(), 162);
    EXPECT_EQ(dialog.group->height(), 94);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SizeDialogOpening,
    ::testing::Values(Opening{"setrowheight", SizeSetting::RowHeight, "行高", "请输入行高", "在这里输入行高",
                              "行高的单位为像素，默认行高是20像素，建议您将行高设\n置在18-30之间。"},
                      Opening{"settableheight", SizeSetting::TableHeight, "表格高度", "请输入表格高度",
                              "在这里输入表格高度",
                              "表格高度的单位为像素，默认行高是214像素，您可以根\n据您的需要调整表格高度。"},
                      Opening{"settablewidth", SizeSetting::TableWidth, "表格宽度", "请输入表格宽度",
                              "在这里输入表格宽度",
                              "表格宽度的单位为像素，默认行高是478像素，您可以根\n据您的需要调整表宽高度。"}),
    [](const ::testing::TestParamInfo<Opening>& info) { return std::string(info.param.menuItem); });

struct Refusal {
    const char* name;
    const char* menuItem;
    const char* text;
    const char* warning;
};

class SizeRefusal : public SizeDialogTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(SizeRefusal, ShowsTheKindsWarningAndChangesNothing) {
    const Refusal& c = GetParam();
    const TableLayout before = power.table().layout;
    const QString heightPanel = sizeBar(power)->text(1);
    const int windowHeight = power.outerSize().height();
    trigger(&power, c.menuItem);
    enter(dialog.valueField, QString::fromUtf8(c.text));
    click(dialog.okButton);
    expectWarning(QString::fromUtf8(c.warning));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.valueField->text(), QString::fromUtf8(c.text));
    EXPECT_EQ(dialog.caller(), &power);
    EXPECT_EQ(dialog.outerHeight(), 162);
    EXPECT_EQ(power.table().layout.height, before.height);
    EXPECT_EQ(power.table().layout.width, before.width);
    EXPECT_EQ(power.table().layout.defaultRowHeight, before.defaultRowHeight);
    EXPECT_EQ(sizeBar(power)->text(1), heightPanel);
    EXPECT_EQ(power.outerSize().height(), windowHeight);
}

// The bounds are probed from just outside: 201 for rows that end at 200, 30001 for tables that end
// at 30000. "00" is refused as zero, so the check goes by the number and not by the text "0".
INSTANTIATE_TEST_SUITE_P(
    Checks, SizeRefusal,
    ::testing::Values(
        Refusal{"EmptyRowHeight", "setrowheight", "", "行高不能为空！"},
        Refusal{"ZeroRowHeight", "setrowheight", "0", "行高不能为0！"},
        Refusal{"DoubleZeroRowHeight", "setrowheight", "00", "行高不能为0！"},
        Refusal{"EmptyTableHeight", "settableheight", "", "表格高度不能为空！"},
        Refusal{"ZeroTableHeight", "settableheight", "0", "表格高度不能为0！"},
        Refusal{"EmptyTableWidth", "settablewidth", "", "表格宽度不能为空！"},
        Refusal{"DoubleZeroTableWidth", "settablewidth", "00", "表格宽度不能为0！"},
        Refusal{"RowHeightBeyondTheBound", "setrowheight", "201", "行高必须在1到200像素之间！"},
        Refusal{"TableHeightBeyondTheBound", "settableheight", "30001", "表格高度必须在1到30000像素之间！"},
        Refusal{"TableWidthBeyondTheBound", "settablewidth", "99999", "表格宽度必须在1到30000像素之间！"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// 2147483648 is 2^31, one more than a 32-bit int can hold. The conversion fails before the range
// check is reached, so an error appears instead of the warning that 30001 gets.
TEST_F(SizeDialogTest, DigitsBeyondTheIntegerRangeFailTheReading) {
    trigger(&power, "settableheight");
    enter(dialog.valueField, "2147483648");
    click(dialog.okButton);
    expectError("'2147483648' is not a valid integer value.");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(power.table().layout.height, 214);
}

TEST_F(SizeDialogTest, RowHeightSetsEveryRowAndItsPanel) {
    confirm(power, "setrowheight", "26");
    EXPECT_TRUE(app.dialogs.shown.empty());
    EXPECT_EQ(power.table().layout.defaultRowHeight, 26);
    EXPECT_EQ(recordGrid(power)->verticalHeader()->defaultSectionSize(), 26);
    EXPECT_EQ(recordGrid(power)->rowHeight(5), 26);
    EXPECT_EQ(sizeBar(power)->text(3), "行高：26像素");
    confirm(power, "setrowheight", "20");
    EXPECT_EQ(recordGrid(power)->rowHeight(0), 20);
    EXPECT_EQ(sizeBar(power)->text(3), "行高：20像素");
    EXPECT_EQ(sizeBar(power)->text(1), "表格高度：214像素");
}

// 300 is 86 more than the starting 214, and the window grows by the same 86. Its width and the
// other recorder's table stay as they were.
TEST_F(SizeDialogTest, TableHeightSetsTheTableAndTheWindowAndCentresIt) {
    const QSize start = power.outerSize();
    // Starts from the corner so that the centring checked below has to come from the resize.
    power.move(0, 0);
    confirm(power, "settableheight", "300");
    EXPECT_EQ(recordGrid(power)->height(), 300);
    EXPECT_EQ(power.table().layout.height, 300);
    EXPECT_EQ(power.outerSize().height(), start.height() + 86);
    EXPECT_EQ(power.outerSize().width(), start.width());
    EXPECT_EQ(sizeBar(power)->text(1), "表格高度：300像素");
    // Halving odd sizes can round the centre by a pixel on each axis, hence two pixels of slack
    // over both.
    EXPECT_LE((centreOf(power) - desktopCentre()).manhattanLength(), 2);
    EXPECT_EQ(root.table().layout.height, 214);

    // The default height gives the window's size at the start back.
    confirm(power, "settableheight", "214");
    EXPECT_EQ(power.outerSize().height(), start.height());
}

TEST_F(SizeDialogTest, TableWidthSetsTheTableAndTheWindowAndCentresIt) {
    const QSize start = power.outerSize();
    power.move(0, 0);
    confirm(power, "settablewidth", "600");
    EXPECT_EQ(recordGrid(power)->width(), 600);
    EXPECT_EQ(power.outerSize().width(), start.width() + 122);
    EXPECT_EQ(power.outerSize().height(), start.height());
    EXPECT_EQ(sizeBar(power)->text(2), "表格宽度：600像素");
    EXPECT_LE((centreOf(power) - desktopCentre()).manhattanLength(), 2);
    // The columns keep their widths and are not stretched into the added 122 pixels (600 - 478).
    EXPECT_EQ(power.table().layout.columnWidths, (std::array<int, 4>{30, 120, 120, 180}));
    confirm(power, "settablewidth", "478");
    EXPECT_EQ(power.outerSize().width(), start.width());
}

// Where the table ends and the status bars begin, in the client area: the room below the
// table and to its right that the window has at the start.
struct TableRoom {
    int below; // from the table's bottom to the first status bar's top
    int right; // from the table's right edge to the client area's
    // QRect's bottom() and right() name the last pixel inside, one less than top + height or left
    // + width, hence the extra - 1. A table at top 0 with height 214 has bottom 213; a bar at 220
    // then leaves 220 - 213 - 1 = 6 pixels.
    explicit TableRoom(const RecorderWindow& recorder)
        : below(sizeBar(recorder)->geometry().top() - recordGrid(recorder)->geometry().bottom() - 1),
          right(recorder.client()->width() - recordGrid(recorder)->geometry().right() - 1) {}
    bool operator==(const TableRoom&) const = default;
};

// Every table height and width the dialog takes, from 1 to 30000 pixels, in both recorders:
// the window grows or shrinks by exactly what the table does, so the first status bar stands
// where it stood below the table and never covers it.
TEST_F(SizeDialogTest, TheWindowGrowsByExactlyWhatTheTableGrows) {
    for (RecorderWindow* recorder : {&power, &root}) {
        SCOPED_TRACE(recorder->windowTitle().toStdString());
        const TableRoom room(*recorder);
        EXPECT_GT(room.below, 0);
        EXPECT_GT(room.right, 0);
        const QSize start = recorder->outerSize();
        const QSize client = recorder->client()->size();
        // The steps run without a reset in between, so an error that adds up would show. 213 and
        // 215 lie on either side of the default, and 214 comes last to put the window back before
        // the widths are tried.
        for (const int height : {1, 2, 20, 213, 215, 320, 600, 1000, 4096, 30000, 214}) {
            SCOPED_TRACE("height " + std::to_string(height));
            confirm(*recorder, "settableheight", QString::number(height));
            ASSERT_EQ(recordGrid(*recorder)->height(), height);
            EXPECT_EQ(TableRoom(*recorder), room);
            EXPECT_EQ(sizeBar(*recorder)->geometry().top(),
                      recordGrid(*recorder)->geometry().bottom() + 1 + room.below);
            EXPECT_EQ(introBar(*recorder)->geometry().bottom(), recorder->client()->height() - 1);
            // Measured from the start size, not from the previous step: height 1 gives the start
            // client height minus 213, height 1000 gives it plus 786.
            EXPECT_EQ(recorder->client()->height(), client.height() + height - 214);
            EXPECT_EQ(recorder->outerSize().height(), start.height() + height - 214);
            EXPECT_EQ(recorder->outerSize().width(), start.width());
        }
        for (const int width : {1, 2, 35, 120, 477, 479, 600, 1000, 4096, 30000, 478}) {
            SCOPED_TRACE("width " + std::to_string(width));
            confirm(*recorder, "settablewidth", QString::number(width));
            ASSERT_EQ(recordGrid(*recorder)->width(), width);
            EXPECT_EQ(TableRoom(*recorder), room);
            EXPECT_EQ(sizeBar(*recorder)->width(), recorder->client()->width());
            EXPECT_EQ(recorder->client()->width(), client.width() + width - 478);
            EXPECT_EQ(recorder->outerSize().width(), start.width() + width - 478);
            EXPECT_EQ(recorder->client()->height(), client.height());
        }
        EXPECT_EQ(recorder->outerSize(), start);
    }
    EXPECT_TRUE(app.dialogs.shown.empty());
}

// Taking a value undoes the 13 pixel growth, empties the field and drops the caller, but the
// setting stays at the last kind until another opening changes it.
TEST_F(SizeDialogTest, AConfirmedValueRestsTheDialogAndEmptiesFieldAndTag) {
    confirm(power, "settablewidth", "500");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.outerHeight(), 149);
    EXPECT_EQ(dialog.group->height(), 81);
    EXPECT_EQ(dialog.valueField->text(), "");
    EXPECT_EQ(dialog.caller(), nullptr);
    EXPECT_EQ(dialog.setting(), SizeSetting::TableWidth);
}

// Closing does not shrink the dialog, so the next opening finds it at 162 rather than 149 and
// still has to end at 162. An opening that added 13 each time would reach 175 here.
TEST_F(SizeDialogTest, ClosingKeepsTheTextAndEveryOpeningGrowsAgain) {
    for (const char* item : {"setrowheight", "settableheight", "settablewidth"}) {
        trigger(&power, item);
        EXPECT_EQ(dialog.outerHeight(), 162) << item;
        EXPECT_EQ(dialog.group->height(), 94) << item;
        enter(dialog.valueField, "45");
        dialog.close();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.outerHeight(), 162) << item;
    }
    trigger(&root, "setrowheight");
    EXPECT_EQ(dialog.valueField->text(), "45");
}

// The carriage return is neither put into the field nor taken as OK, so the row height stays at
// 20.
TEST_F(SizeDialogTest, EnterInTheFieldDoesNothing) {
    trigger(&power, "setrowheight");
    focus(dialog.valueField);
    type(dialog.valueField, "25\r");
    EXPECT_EQ(dialog.valueField->text(), "25");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(power.table().layout.defaultRowHeight, 20);
    EXPECT_TRUE(app.dialogs.shown.empty());
}

// The text is typed for a row height, where 300 would be beyond the bound of 200. The second
// opening leaves the text but changes caller and setting, so OK checks it as a table height, up to
// 30000, and applies it to the root recorder alone.
TEST_F(SizeDialogTest, TheLastOpenerGetsTheValueAsItsQuantity) {
    const int rootHeight = root.outerSize().height();
    trigger(&power, "setrowheight");
    enter(dialog.valueField, "300");
    trigger(&root, "settableheight");
    EXPECT_EQ(dialog.windowTitle(), "请输入表格高度");
    click(dialog.okButton);
    EXPECT_TRUE(app.dialogs.shown.empty());
    EXPECT_EQ(root.table().layout.height, 300);
    EXPECT_EQ(root.outerSize().height(), rootHeight + 86);
    EXPECT_EQ(sizeBar(root)->text(1), "表格高度：300像素");
    EXPECT_EQ(power.table().layout.height, 214);
    EXPECT_EQ(power.table().layout.defaultRowHeight, 20);
}

} // namespace
} // namespace vantrel
