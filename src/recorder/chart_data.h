// What the chart of a record table shows, worked out without a window: a point for each data
// row with a result (x the operand, y the result), one series per exponent or root index, the
// curve of each series, the axes with their ticks, and the points actually drawn. A table of a
// million rows is charted as easily as one of ten: only one point per series is drawn in each
// small square of the plot, and an edit reads only its own row again.
#pragma once

#include "common/huge_pages.h"
#include "recorder/recorder_kind.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vantrel {

class RecordTable;

struct ChartPoint {
    double x;
    double y;
    bool operator==(const ChartPoint&) const = default;
};

// An exponent (root index) and the number of rows charted with it.
struct ChartSeries {
    double exponent;
    int rows;
    bool operator==(const ChartSeries&) const = default;
};

// The values on one axis: all of them, and the positive ones, which a logarithmic axis shows.
struct ValueSpan {
    int count = 0;
    double min = 0;
    double max = 0;
    int positives = 0;
    double minPositive = 0;
    double maxPositive = 0;
};

// A logarithmic axis can show values that are all positive; it is suggested when they span
// at least three orders of magnitude, where a linear axis squeezes most of them into a corner.
bool logScalePossible(const ValueSpan& span);
bool logScaleSuggested(const ValueSpan& span);

// An axis in its own units: the values, or their common logarithms on a logarithmic axis.
struct Axis {
    double from;
    double to;
    bool log;
};

// The axis over the values with a twentieth of their spread to spare at either end; a single
// value gets a unit (a decade) either side.
Axis axisOver(const ValueSpan& span, bool log);

// Where values land in a plot of width × height pixels, y growing upwards from the bottom.
class PlotMapping {
  public:
    PlotMapping(Axis x, Axis y, double width, double height);

    const Axis& xAxis() const { return x_; }
    const Axis& yAxis() const { return y_; }
    double width() const { return width_; }
    double height() const { return height_; }

    // From axis units (logarithms on a logarithmic axis) to pixels.
    double pixelX(double unit) const { return unit * xScale_ + xOffset_; }
    double pixelY(double unit) const { return unit * yScale_ + yOffset_; }
    // From a value; NaN for one a logarithmic axis cannot show.
    double valueX(double value) const;
    double valueY(double value) const;

  private:
    Axis x_;
    Axis y_;
    double width_;
    double height_;
    double xScale_, xOffset_, yScale_, yOffset_;
};

struct AxisTick {
    double unit; // in axis units
    std::string text;
    // A power of ten written 10ⁿ: `text` is "10" and this is n, drawn raised after it.
    // Empty for every other tick.
    std::string exponent;

    // The tick's text on one line: "10⁻⁵" with the exponent in superscript characters.
    std::string label() const;
};

// The fewest pixels between two ticks of a linear and of a logarithmic axis.
inline constexpr double kLinearTickSpacing = 70;
inline constexpr double kLogTickSpacing = 50;

// Ticks at round values (1, 2 or 5 times a power of ten) or at whole decades on a logarithmic
// axis, at least `spacing` pixels apart (and never closer than the two constants above), so
// that a view can ask for room for its widest label. All ticks of an axis are written alike:
// plain decimals with as many places as the step has, or all in scientific notation ("1.5E18")
// where a plain text would need 15 digits or more, or the decades of a logarithmic axis all as
// 10ⁿ unless they lie between 0.001 and 100000.
std::vector<AxisTick> axisTicks(const Axis& axis, double pixels, double spacing = 0);

struct PlotPoint {
    float x;
    float y;
};

class ChartData {
  public:
    // More series than this are no longer told apart by colour.
    static constexpr int kMaxSeries = 8;
    // Points closer than this many pixels draw as one.
    static constexpr int kCellPixels = 2;

    explicit ChartData(RecorderKind kind);

    RecorderKind kind() const { return kind_; }

    // Reads every data row of the table.
    void readTable(const RecordTable& table);
    // Reads one data row again after an edit.
    void readRow(const RecordTable& table, int row);
    // Changes with every read, so that a view knows what it drew is out of date.
    std::uint64_t version() const { return version_; }

    // The point of data row `row`: none when its result is empty or any of its three cells
    // does not read as a number.
    std::optional<ChartPoint> point(int row) const;
    int chartedRows() const;
    // The data rows read, charted or not.
    int rowsRead() const { return static_cast<int>(rows_.size()); }

    // The series with a colour and a curve of their own, by exponent: all exponents, or the
    // kMaxSeries that the most rows have (the smaller exponent first where counts tie).
    const std::vector<ChartSeries>& series() const;
    // The rows of the other exponents, drawn alike in grey and without curves.
    int otherRows() const;
    // The points of series i in the order of their rows; i = series().size() gives the others.
    std::vector<ChartPoint> seriesPoints(std::size_t i) const;

    const ValueSpan& xSpan() const;
    const ValueSpan& ySpan() const;

    // The points to draw, in plot pixels, per series and then the others: of the points that
    // fall into one kCellPixels square of the plot only the first row's is kept.
    std::vector<std::vector<PlotPoint>> drawnPoints(const PlotMapping& mapping) const;

  private:
    struct Row {
        double x;
        double y;
        std::int32_t exponent; // index into exponents_, or -1 for a row not charted
    };
    // The logarithms of one axis's values, row by row, made the first time a logarithmic axis
    // draws and kept up to date from then on: a million of them take longer than a redraw may,
    // and a chart on linear axes needs none.
    struct Logarithms {
        bool made = false;
        std::vector<float, HugePageAllocator<float>> values;
    };
    struct Summary {
        std::vector<ChartSeries> series;
        int otherRows = 0;
        // The series of each exponent index, series.size() for the others.
        std::vector<std::uint8_t> seriesOf;
    };
    struct Spans {
        ValueSpan x;
        ValueSpan y;
    };

    void storeRow(const RecordTable& table, int row);
    const std::vector<float, HugePageAllocator<float>>& logarithms(Logarithms& logs,
                                                                   double Row::*value) const;
    std::int32_t exponentIndex(std::string_view text);
    const Summary& summary() const;
    const Spans& spans() const;

    RecorderKind kind_;
    // An exponent text read lately, and its index (-1 for a text that is no number).
    struct RecentExponent {
        bool used = false;
        std::string text;
        std::int32_t index = -1;
    };

    std::vector<Row, HugePageAllocator<Row>> rows_; // data row r at r - 1
    std::vector<double> exponents_;
    std::vector<int> exponentRows_;
    std::unordered_map<double, std::int32_t> exponentIndices_;
    // Tables repeat a few exponent texts down their column, one value or a handful in turn:
    // those read lately are known by their text, without reading the number again.
    std::array<RecentExponent, 8> recentExponents_;
    std::size_t nextRecent_ = 0;
    std::uint64_t version_ = 0;
    mutable Logarithms logX_;
    mutable Logarithms logY_;
    mutable Summary summary_;
    mutable bool summaryValid_ = false;
    // Kept up to date by an edit that leaves the extremes where they are; made again over all
    // the rows only when a row that held one of them changes.
    mutable Spans spans_;
    mutable bool spansValid_ = false;
};

// The curve y = x^b (power) or y = x^(1/b) (root) of exponent b across the plot, as polylines
// in plot pixels. It breaks where it has no value and where it leaves the plot upwards and
// comes back from below between two samples, as at a pole.
std::vector<std::vector<PlotPoint>> curveLines(RecorderKind kind, double exponent,
                                               const PlotMapping& mapping);

} // namespace vantrel
