/*
 * Turns table sizes into client sizes and trades width between columns 0 and 3 in place.
 */
#include "recorder/layout_rules.h"

#include "recorder/recorder_kind.h"

#include <algorithm>

namespace vantrel {

int clientHeightForTable(const RecorderKindInfo& kind, int tableHeight) {
    // A table of default height gives kind.clientHeight unchanged.
    return kind.clientHeight + tableHeight - TableLayout{}.height;
}

int clientWidthForTable(const RecorderKindInfo& kind, int tableWidth) {
    return kind.clientWidth + tableWidth - TableLayout{}.width;
}

void showNumberColumn(TableLayout& layout) {
    auto& widths = layout.columnWidths;
    if (widths[0] != 0) return;
    // From 20 px this stops at 0, so the columns' total grows by 10.
    widths[3] = std::max(widths[3] - kShownNumberColumnWidth, 0);
    widths[0] = kShownNumberColumnWidth;
}

void hideNumberColumn(TableLayout& layout) {
    auto& widths = layout.columnWidths;
    if (widths[0] == 0) return;
    // Must precede the zeroing, or the width is lost.
    widths[3] += widths[0];
    widths[0] = 0;
}

} // namespace vantrel
