// The number column's show and hide rules and the default layout of a recorder.
#pragma once

#include "recorder/record_table.h"

namespace vantrel {

struct RecorderKindInfo;

// The recorder window's default outer size, frame included.
inline constexpr int kDefaultOuterHeight = 378;
inline constexpr int kDefaultOuterWidth = 520;
inline constexpr std::array<int, 4> kDefaultColumnWidths{30, 120, 120, 180};
inline constexpr int kShownNumberColumnWidth = 30;

// The client area that holds a table of this height or width with the room the window has
// around its table at the start: the title line above, the three status bars below, the
// margins beside. Setting the table's size therefore grows or shrinks the window by exactly
// what the table grows or shrinks, and the status bars never cover the table.
int clientHeightForTable(const RecorderKindInfo& kind, int tableHeight);
int clientWidthForTable(const RecorderKindInfo& kind, int tableWidth);

// A hidden number column (width 0) comes back 30 px wide, taken from the result column,
// which never becomes narrower than 0. A shown number column stays as it is.
void showNumberColumn(TableLayout& layout);
// The number column's width goes to the result column and the number column becomes 0 wide.
void hideNumberColumn(TableLayout& layout);

} // namespace vantrel
