// The recorder's default layout and the rules that resize it: the client area around a table
// of any size the size dialog takes, and the number column handing its width back and forth.
#include "recorder/layout_rules.h"

#include "recorder/recorder_kind.h"
#include "recorder/row_layout_rules.h"

#include <gtest/gtest.h>
#include <numeric>

namespace vantrel {
namespace {

constexpr auto Power = RecorderKind::Power;
constexpr auto Root = RecorderKind::Root;

// The window keeps the room it has around its table at the start, 109 px (power) or 110 px
// (root) of height and 35 px or 34 px of width, at every size from 1 to 30000 px.
TEST(TableClientSize, KeepsTheStartRoomAroundTheTable) {
    const struct {
        RecorderKind kind;
        int table;
        int clientHeight;
        int clientWidth;
    } cases[] = {
        {Power, 1, 110, 36},          {Root, 1, 111, 35},          {Power, 2, 111, 37},
        {Root, 2, 112, 36},           {Power, 214, 323, 249},      {Root, 214, 324, 248},
        {Power, 300, 409, 335},       {Root, 300, 410, 334},       {Power, 478, 587, 513},
        {Root, 478, 588, 512},        {Power, 600, 709, 635},      {Root, 600, 710, 634},
        {Power, 29999, 30108, 30034}, {Root, 29999, 30109, 30033}, {Power, 30000, 30109, 30035},
        {Root, 30000, 30110, 30034},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(kindInfo(c.kind).name) + " " + std::to_string(c.table));
        EXPECT_EQ(clientHeightForTable(kindInfo(c.kind), c.table), c.clientHeight);
        EXPECT_EQ(clientWidthForTable(kindInfo(c.kind), c.table), c.clientWidth);
    }
}

// The start table gives the start client area, so setting the default size again changes
// nothing; the size dialog's largest value gives a window well inside 16-bit coordinates.
TEST(TableClientSize, TheStartTableGivesTheKindsStartSize) {
    const TableLayout start;
    for (const RecorderKind kind : {Power, Root}) {
        const RecorderKindInfo& info = kindInfo(kind);
        EXPECT_EQ(clientHeightForTable(info, start.height), info.clientHeight) << info.name;
        EXPECT_EQ(clientWidthForTable(info, start.width), info.clientWidth) << info.name;
        const int largest = sizeSettingInfo(SizeSetting::TableHeight).maximum;
        EXPECT_LT(clientHeightForTable(info, largest), 32767) << info.name;
        EXPECT_LT(clientWidthForTable(info, sizeSettingInfo(SizeSetting::TableWidth).maximum), 32767);
    }
}

// Restoring the default format sets these values; they are the start layout's.
TEST(DefaultLayout, IsTheStartLayout) {
    EXPECT_EQ(kDefaultOuterHeight, 378);
    EXPECT_EQ(kDefaultOuterWidth, 520);
    EXPECT_EQ(kDefaultColumnWidths, TableLayout{}.columnWidths);
    EXPECT_EQ(kDefaultColumnWidths, (std::array<int, 4>{30, 120, 120, 180}));
    EXPECT_EQ(kShownNumberColumnWidth, kDefaultColumnWidths[0]);
    // The default columns fill the default table but for its frame.
    EXPECT_LE(std::accumulate(kDefaultColumnWidths.begin(), kDefaultColumnWidths.end(), 0),
              TableLayout{}.width);
}

// Hiding and showing again gives back the widths as long as the result column had 30 px to
// give; a narrower one comes back 30 px wide, as the shown column took what it had.
TEST(NumberColumn, HidingAfterShowingGivesTheResultColumnAtLeastThirty) {
    const struct {
        int result;
        int shownResult;
        int hiddenAgainResult;
    } cases[] = {{0, 0, 30},  {1, 0, 30},      {29, 0, 30},          {30, 0, 30},
                 {31, 1, 31}, {180, 150, 180}, {30000, 29970, 30000}};
    for (const auto& c : cases) {
        SCOPED_TRACE("result " + std::to_string(c.result));
        TableLayout layout;
        layout.columnWidths = {0, 120, 110, c.result};
        showNumberColumn(layout);
        EXPECT_EQ(layout.columnWidths, (std::array<int, 4>{30, 120, 110, c.shownResult}));
        hideNumberColumn(layout);
        EXPECT_EQ(layout.columnWidths, (std::array<int, 4>{0, 120, 110, c.hiddenAgainResult}));
    }
}

// Only the column widths move: the table's own size and row height stay.
TEST(NumberColumn, LeavesTheTableSizeAndRowHeight) {
    TableLayout layout{300, 600, 26, {45, 100, 100, 300}};
    hideNumberColumn(layout);
    EXPECT_EQ(layout, (TableLayout{300, 600, 26, {0, 100, 100, 345}}));
    showNumberColumn(layout);
    EXPECT_EQ(layout, (TableLayout{300, 600, 26, {30, 100, 100, 315}}));
}

} // namespace
} // namespace vantrel
