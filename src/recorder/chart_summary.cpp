/*
 * Puts a chart into Chinese sentences by reading the totals, spans and series that the ChartData
 * already holds: first both axes, then the series in the data's own order, then the rows that were
 * not charted. If nothing was charted, one fixed sentence replaces the axes and the series, but
 * the rows left out are still counted.
 */
#include "recorder/chart_summary.h"

#include "common/number_text.h"

namespace vantrel {
namespace {

std::string axisText(const char* side, const char* column, bool log, const ValueSpan& span) {
    return std::string(side) + "：" + column + "，" + (log ? "对数刻度" : "线性刻度") + "，" +
           formatNumber(span.min) + "至" + formatNumber(span.max) + "。";
}

std::string rowsText(int rows) {
    return integerText(rows) + "行";
}

} // namespace

std::string chartSummary(const ChartData& data, bool logX, bool logY) {
    const RecorderKindInfo& kind = kindInfo(data.kind());
    std::string summary;
    if (data.chartedRows() == 0) {
        summary = "表格中没有带结果的行。";
    } else {
        summary = axisText("横轴", kind.columnTitles[0], logX, data.xSpan()) +
                  axisText("纵轴", kind.columnTitles[2], logY, data.ySpan());
        const std::string exponent = kind.columnTitles[1];
        std::string legend;
        for (const ChartSeries& series : data.series())
            legend += (legend.empty() ? "" : "，") + exponent + " " + formatNumber(series.exponent) + "：" +
                      rowsText(series.rows);
        if (data.otherRows() > 0) legend += "，其他" + exponent + "：" + rowsText(data.otherRows());
        summary += legend + "。";
    }
    // With 10 rows read and 7 charted, 3 are reported here; with none charted, all 10 are.
    const int left = data.rowsRead() - data.chartedRows();
    if (left > 0) summary += "没有画出的行：" + rowsText(left) + "（没有结果，或有不是数的格）。";
    return summary;
}

} // namespace vantrel
