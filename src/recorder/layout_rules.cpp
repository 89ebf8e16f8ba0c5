#include "recorder/layout_rules.h"

#include <algorithm>

namespace vantrel {

void showNumberColumn(TableLayout& layout) {
    auto& widths = layout.columnWidths;
    if (widths[0] != 0) return;
    widths[3] = std::max(widths[3] - kShownNumberColumnWidth, 0);
    widths[0] = kShownNumberColumnWidth;
}

void hideNumberColumn(TableLayout& layout) {
    auto& widths = layout.columnWidths;
    if (widths[0] == 0) return;
    widths[3] += widths[0];
    widths[0] = 0;
}

} // namespace vantrel
