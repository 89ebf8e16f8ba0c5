// What the chart of a record table shows, in words for a screen reader: the axes with their
// columns, scales and the values they span, each series with its exponent (root index) and its
// rows, as the legend gives them, and the rows the chart leaves out. It is made from what
// ChartData keeps up to date, so that it costs the same for a million rows as for ten.
#pragma once

#include "recorder/chart_data.h"

#include <string>

namespace vantrel {

std::string chartSummary(const ChartData& data, bool logX, bool logY);

} // namespace vantrel
