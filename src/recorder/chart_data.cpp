/*
 * Turns a record table into what its chart shows, without drawing anything itself. ChartData first
 * reads the cells into compact rows of operand, result and an exponent index; the series summary,
 * the value spans and the logarithms are then worked out from those rows on demand and cached
 * behind flags that a later read clears or patches. From a span comes an axis, from two axes a
 * PlotMapping, and from that the pixel positions of points and curves. The const getters fill
 * mutable caches, so calls from several threads need a lock outside.
 */
#include "recorder/chart_data.h"

#include "common/failure.h"
#include "common/number_text.h"
#include "recorder/record_table.h"
#include "recorder/result_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace vantrel {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Takes "-5", ".5" and "-.5"; turns away "", "-", "+5" and "inf", which cellValue then handles by
// its slower way.
bool startsLikeADecimal(std::string_view text) {
    const std::size_t at = !text.empty() && text[0] == '-' ? 1 : 0;
    return at < text.size() && ((text[at] >= '0' && text[at] <= '9') || text[at] == '.');
}

// The value number reading gives a cell, or nothing for a text it refuses. Cells are nearly
// always plain decimals, which from_chars reads several times faster than number reading
// (a million rows hold three million of them); every other text goes the long way, so that
// both agree on what is a number. from_chars would also take "inf" and "nan", hence the test
// of the first character.
std::optional<double> cellValue(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    if (startsLikeADecimal(text)) {
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        // The number must end where the text ends. "12abc" stops at the "a" and "1E999" reports a
        // range error; for both, readDouble decides.
        if (error == std::errc() && stop == end) return value;
    }
    if (text.empty()) return std::nullopt;
    try {
        return readDouble(text);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

// NaN stands for a value without a logarithm; it fails the bounds test in drawnPoints, so the
// point is left out.
float logarithm(double value) {
    return value > 0 ? static_cast<float>(std::log10(value)) : std::numeric_limits<float>::quiet_NaN();
}

// Takes a value out of the span, unless it is one of the extremes, which only all the values
// can tell anew: false then.
bool withdraw(ValueSpan& span, double value) {
    // Equal values may be held by other rows, which the span cannot know: of 1, 5, 5 one 5 could
    // go without moving the maximum, yet the answer is still false. The span is unchanged when
    // false is returned.
    if (value == span.min || value == span.max) return false;
    // The smallest positive value can lie inside the span: for -3, 2, 7 the minimum is -3 but
    // minPositive is 2.
    if (value > 0 && (value == span.minPositive || value == span.maxPositive)) return false;
    --span.count;
    if (value > 0) --span.positives;
    return true;
}

void include(ValueSpan& span, double value) {
    // The first value sets both ends. Measured against the initial zeros, a lone 5 would give a
    // span from 0 to 5.
    if (span.count++ == 0) {
        span.min = span.max = value;
    } else {
        span.min = std::min(span.min, value);
        span.max = std::max(span.max, value);
    }
    if (value > 0) {
        if (span.positives++ == 0) {
            span.minPositive = span.maxPositive = value;
        } else {
            span.minPositive = std::min(span.minPositive, value);
            span.maxPositive = std::max(span.maxPositive, value);
        }
    }
}

// Converting a long double beyond the range of double is undefined, so it is cut to the largest
// double first. Values at ±1.75E308 with a twentieth of their spread added reach ±1.925E308, which
// needs this where long double is the wider type.
double clampToDouble(long double value) {
    constexpr long double kLargest = std::numeric_limits<double>::max();
    return static_cast<double>(std::clamp(value, -kLargest, kLargest));
}

// An exponent in superscript characters: "⁻⁵" for "-5".
std::string superscript(std::string_view exponent) {
    // The text may hold digits and "-" alone; another character would index outside this array.
    static constexpr const char* kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text;
    for (const char c : exponent)
        text += c == '-' ? "⁻" : kDigits[c - '0'];
    return text;
}

// Scientific notation with up to 15 significant digits and no trailing zeros: "1.5E18".
std::string scientificText(double value) {
    // Without this, the trimming below would turn zero into "0E0".
    if (value == 0) return "0";
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14E", value);
    const std::string_view text(buffer);
    const std::size_t e = text.find('E');
    std::string mantissa(text.substr(0, e));
    // The decimal point stops the trimming, so the digit before it survives: "2.00000000000000"
    // becomes "2." and then "2".
    mantissa.erase(mantissa.find_last_not_of('0') + 1);
    if (mantissa.back() == '.') mantissa.pop_back();
    int exponent = 0;
    // from_chars refuses a leading "+", so it is skipped. Reading the exponent as a number also
    // drops its padding: "E-05" ends up as "E-5".
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    return mantissa + 'E' + std::to_string(exponent);
}

// A plain decimal with exactly `places` decimal places; no "-0".
std::string fixedText(double value, int places) {
    char buffer[64];
    // Adding 0.0 turns a negative zero into a plain one. linearTicks produces such a zero: from -3
    // with a step of 5, ceil(-0.6) is -0.
    std::snprintf(buffer, sizeof buffer, "%.*f", places, value + 0.0);
    return buffer;
}

// Plain decimals are kept to what a double holds, 15 digits, and to the range in which the
// general number format writes them plainly too.
bool plainFits(double largest, int places) {
    if (largest >= 1e15 || (largest > 0 && largest < 1e-4)) return false;
    // Digits before the point: 1234 has a logarithm of about 3.09, hence 4. Anything below 1
    // counts the single "0" written there.
    const int whole = largest < 1 ? 1 : static_cast<int>(std::floor(std::log10(largest))) + 1;
    return whole + places <= 15;
}

// Finds the smallest step of 1, 2 or 5 times a power of ten that keeps the ticks far enough apart.
// For 0 to 10 over 300 pixels at 70 pixels a tick, about 4.3 ticks are wanted, the rough step is
// 2.33 and the step becomes 5, giving 0, 5 and 10.
std::vector<AxisTick> linearTicks(const Axis& axis, double pixels, double spacing) {
    const double spread = axis.to - axis.from;
    const double wanted = std::max(1.0, pixels / std::max(spacing, kLinearTickSpacing));
    const double rough = spread / wanted;
    // Stops an empty, reversed, NaN or infinite spread before its logarithm is cast to int.
    if (!(rough > 0) || !std::isfinite(rough)) return {};
    int power = static_cast<int>(std::floor(std::log10(rough)));
    const double decade = std::pow(10.0, power);
    double step = 10 * decade;
    for (const double multiple : {1.0, 2.0, 5.0}) {
        if (multiple * decade >= rough) {
            step = multiple * decade;
            break;
        }
    }
    // Keeps the power in line with a step that moved up a decade. A rough step of 0.06 has power
    // -2 but gives a step of 0.1, which needs one decimal place, not two.
    if (step == 10 * decade) ++power;
    // Ticks are counted as whole multiples of the step and multiplied out one by one, so rounding
    // errors do not add up along the axis.
    const double first = std::ceil(axis.from / step);
    const double last = std::floor(axis.to / step);
    // Beyond this the values between two ticks are no longer doubles apart.
    if (std::fabs(first) > 1e15 || std::fabs(last) > 1e15) return {};
    const int places = std::max(0, -power);
    // The tick largest in magnitude decides the notation for the whole axis.
    const bool plain = plainFits(std::max(std::fabs(first), std::fabs(last)) * step, places);
    std::vector<AxisTick> ticks;
    for (double i = first; i <= last; ++i) {
        const double value = i * step;
        ticks.push_back({value, plain ? fixedText(value, places) : scientificText(value), {}});
    }
    return ticks;
}

// Works in decades, the unit of a logarithmic axis. With 0 to 12 over 240 pixels a decade is 20
// pixels wide, so a spacing of 50 gives a tick at every third decade: 0, 3, 6, 9, 12.
std::vector<AxisTick> logTicks(const Axis& axis, double pixels, double spacing) {
    const double perDecade = pixels / (axis.to - axis.from);
    if (!(perDecade > 0) || !std::isfinite(perDecade)) return {};
    spacing = std::max(spacing, kLogTickSpacing);
    const double first = std::ceil(axis.from);
    const double last = std::floor(axis.to);
    const double every = std::max(1.0, std::ceil(spacing / perDecade));
    std::vector<double> decades;
    // Starts on a multiple of `every`, so the same decades are picked wherever the axis begins.
    // Adding 0.0 removes a negative zero.
    for (double decade = std::ceil(first / every) * every; decade <= last; decade += every)
        decades.push_back(decade + 0.0);
    std::vector<AxisTick> ticks;
    if (decades.size() >= 2) {
        // 0.001 to 100000 read best as they are; beyond, every decade is a power of ten.
        const bool plain = decades.front() >= -3 && decades.back() <= 5;
        for (const double decade : decades) {
            if (plain)
                ticks.push_back({decade, formatNumber(Power(10, decade)), {}});
            else
                ticks.push_back({decade, "10", integerText(static_cast<std::int64_t>(decade))});
        }
        return ticks;
    }
    // Less than two decades: the steps between them too, as many as there is room for. The
    // closest of 1, 2, 5 are 0.30 decades apart, of 1 and 3 0.48.
    std::vector<int> multiples{1};
    // At 200 pixels a decade the closest of 1, 2, 5 are 60 apart and fit a spacing of 50. At 120
    // they would be 36 apart, but 1 and 3 are 57.6 apart.
    if (0.30 * perDecade >= spacing)
        multiples = {1, 2, 5};
    else if (0.48 * perDecade >= spacing)
        multiples = {1, 3};
    std::vector<std::pair<double, long double>> steps; // unit, value
    // Begins at the decade below the axis start, because its multiples may still lie on the axis:
    // from 0.2 to 1.2, the ticks 2 and 5 belong to decade 0, which is itself off the axis.
    for (double decade = std::floor(axis.from); decade <= last; ++decade) {
        for (const int multiple : multiples) {
            const double unit = decade + std::log10(multiple);
            if (unit >= axis.from && unit <= axis.to) steps.emplace_back(unit, multiple * Power(10, decade));
        }
    }
    const bool plain = std::all_of(steps.begin(), steps.end(), [](const auto& step) {
        return step.second >= 1e-3L && step.second < 1e6L;
    });
    for (const auto& [unit, value] : steps)
        ticks.push_back({unit, plain ? formatNumber(value) : scientificText(static_cast<double>(value)), {}});
    return ticks;
}

// The curve's value at x: the kind's own result, or nothing where it has none.
std::optional<double> curveValue(RecorderKind kind, double x, double exponent) {
    // A negative base with a fractional exponent fails in Power through the logarithm; half a
    // curve of such samples would cost a redraw hundreds of exceptions.
    if (kind == RecorderKind::Power && x < 0 && !isWhole(exponent)) return std::nullopt;
    // A Failure becomes a gap in the curve, so one bad sample does not end the drawing.
    try {
        return resultValue(kind, x, exponent);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

} // namespace

// The count test matters for an empty span, where both counts are 0 and would compare equal.
bool logScalePossible(const ValueSpan& span) {
    return span.count > 0 && span.positives == span.count;
}

// logScalePossible comes first, so minPositive is known to be above zero when it divides. Values
// from 2 to 2000 just reach the ratio.
bool logScaleSuggested(const ValueSpan& span) {
    return logScalePossible(span) && span.maxPositive / span.minPositive >= 1000;
}

// Values from 10 to 30 give a linear axis from 9 to 31. A logarithmic axis covers the positive
// values and ignores the rest; with nothing to show, the axis runs from 0 to 1 in its own units.
Axis axisOver(const ValueSpan& span, bool log) {
    if (log ? span.positives == 0 : span.count == 0) return {0, 1, log};
    const long double low = log ? std::log10(span.minPositive) : span.min;
    const long double high = log ? std::log10(span.maxPositive) : span.max;
    // Long double: the spread of -1E308 and 1E308 is beyond a double.
    const long double spare = high > low ? (high - low) / 20 : 1;
    return {clampToDouble(low - spare), clampToDouble(high + spare), log};
}

// Reduces each axis to a scale and an offset. Pixel y runs downwards, so the y scale is negative:
// for 0 to 10 over a height of 200 it is -20 with offset 200, which puts 0 at 200 and 10 at 0.
// `from` and `to` must differ, as both scales divide by their difference. Long double holds
// spreads that overflow a double.
PlotMapping::PlotMapping(Axis x, Axis y, double width, double height)
    : x_(x), y_(y), width_(width), height_(height) {
    const long double xScale = width / (static_cast<long double>(x.to) - x.from);
    const long double yScale = height / (static_cast<long double>(y.to) - y.from);
    xScale_ = static_cast<double>(xScale);
    xOffset_ = static_cast<double>(-x.from * xScale);
    yScale_ = static_cast<double>(-yScale);
    yOffset_ = static_cast<double>(height + y.from * yScale);
}

double PlotMapping::valueX(double value) const {
    if (x_.log) return value > 0 ? pixelX(std::log10(value)) : kNaN;
    return pixelX(value);
}

double PlotMapping::valueY(double value) const {
    if (y_.log) return value > 0 ? pixelY(std::log10(value)) : kNaN;
    return pixelY(value);
}

std::string AxisTick::label() const {
    return text + superscript(exponent);
}

std::vector<AxisTick> axisTicks(const Axis& axis, double pixels, double spacing) {
    return axis.log ? logTicks(axis, pixels, spacing) : linearTicks(axis, pixels, spacing);
}

// ---- the rows ------------------------------------------------------------------------------

ChartData::ChartData(RecorderKind kind) : kind_(kind) {}

// Starts over: rows are reset to -1 before the exponent lists are cleared, because storeRow takes
// a charted row's old index out of exponentRows_. The recent texts go too, since they hold indices
// into the cleared lists.
void ChartData::readTable(const RecordTable& table) {
    rows_.assign(static_cast<std::size_t>(std::max(table.dataRows(), 0)), Row{0, 0, -1});
    logX_.made = logY_.made = false;
    exponents_.clear();
    exponentRows_.clear();
    exponentIndices_.clear();
    recentExponents_ = {};
    for (int row = 1; row <= table.dataRows(); ++row)
        storeRow(table, row);
    ++version_;
    summaryValid_ = false;
    spansValid_ = false;
}

void ChartData::readRow(const RecordTable& table, int row) {
    if (row < 1) return;
    if (static_cast<std::size_t>(row) > rows_.size()) {
        // Added rows start uncharted. The logarithms are dropped because their vectors still have
        // the old length.
        rows_.resize(row, Row{0, 0, -1});
        logX_.made = logY_.made = false;
    }
    // A copy, as storeRow overwrites the row and the old values are needed to correct the spans.
    const Row before = rows_[static_cast<std::size_t>(row - 1)];
    storeRow(table, row);
    const Row& after = rows_[static_cast<std::size_t>(row - 1)];
    // The row may be uncharted now and still hold old values; that does no harm, as drawnPoints
    // skips it by its exponent.
    if (logX_.made) logX_.values[row - 1] = logarithm(after.x);
    if (logY_.made) logY_.values[row - 1] = logarithm(after.y);
    if (spansValid_) {
        // If x is withdrawn but y is not, the spans are half changed; clearing the flag discards
        // them and spans() counts again. Otherwise the edit is cheap: in a span of 1 to 7,
        // changing 4 to 9 takes out 4 and raises the maximum to 9.
        if (before.exponent >= 0 && !(withdraw(spans_.x, before.x) && withdraw(spans_.y, before.y))) {
            spansValid_ = false;
        } else if (after.exponent >= 0) {
            include(spans_.x, after.x);
            include(spans_.y, after.y);
        }
    }
    ++version_;
    summaryValid_ = false;
}

void ChartData::storeRow(const RecordTable& table, int row) {
    Row& stored = rows_[static_cast<std::size_t>(row - 1)];
    if (stored.exponent >= 0) --exponentRows_[stored.exponent];
    // Marked uncharted before the cells are read, so each early return below leaves the row and
    // the counts in agreement.
    stored.exponent = -1;
    const std::string_view result = table.cell(3, row);
    if (result.empty()) return;
    const auto y = cellValue(result);
    if (!y) return;
    const auto x = cellValue(table.cell(1, row));
    if (!x) return;
    // Looked up last, so a row whose operand or result is unreadable adds no exponent to the
    // lists.
    const std::int32_t exponent = exponentIndex(table.cell(2, row));
    if (exponent < 0) return;
    stored = {*x, *y, exponent};
    ++exponentRows_[exponent];
}

// Gives equal numbers one index however they are written: "2" and "2.0" differ as recent texts but
// meet in the map. An index stays valid until readTable clears the lists, even when no row uses it
// any more.
std::int32_t ChartData::exponentIndex(std::string_view text) {
    for (const RecentExponent& recent : recentExponents_)
        if (recent.used && recent.text == text) return recent.index;
    std::int32_t index = -1;
    if (const auto value = cellValue(text)) {
        // The list's size is the index a new exponent will get; for a known one, try_emplace
        // leaves the entry alone and returns it.
        const auto [found, added] =
            exponentIndices_.try_emplace(*value, static_cast<std::int32_t>(exponents_.size()));
        if (added) {
            exponents_.push_back(*value);
            exponentRows_.push_back(0);
        }
        index = found->second;
    }
    // Overwrites the slots in turn. Refused texts are kept as well, with -1, so a repeated one
    // does not go through readDouble and its exception again.
    RecentExponent& recent = recentExponents_[nextRecent_++ % recentExponents_.size()];
    recent.used = true;
    recent.text.assign(text);
    recent.index = index;
    return index;
}

std::optional<ChartPoint> ChartData::point(int row) const {
    // Testing for less than 1 first keeps a negative row from wrapping to a huge unsigned number.
    if (row < 1 || static_cast<std::size_t>(row) > rows_.size()) return std::nullopt;
    const Row& stored = rows_[static_cast<std::size_t>(row - 1)];
    if (stored.exponent < 0) return std::nullopt;
    return ChartPoint{stored.x, stored.y};
}

int ChartData::chartedRows() const {
    // x would do as well as y: both spans take in the same rows.
    return spans().x.count;
}

const std::vector<ChartSeries>& ChartData::series() const {
    return summary().series;
}

int ChartData::otherRows() const {
    return summary().otherRows;
}

const ValueSpan& ChartData::xSpan() const {
    return spans().x;
}

const ValueSpan& ChartData::ySpan() const {
    return spans().y;
}

std::vector<ChartPoint> ChartData::seriesPoints(std::size_t i) const {
    const Summary& s = summary();
    std::vector<ChartPoint> points;
    for (const Row& row : rows_) {
        // Rows outside the shown series carry series.size() in seriesOf, so passing that number
        // selects them.
        if (row.exponent >= 0 && s.seriesOf[row.exponent] == i) points.push_back({row.x, row.y});
    }
    return points;
}

const ChartData::Summary& ChartData::summary() const {
    if (summaryValid_) return summary_;
    Summary s;
    std::vector<std::int32_t> shown;
    for (std::size_t i = 0; i < exponents_.size(); ++i) {
        // Exponents that edits have left without rows stay in the list with a count of 0 and are
        // passed over here.
        if (exponentRows_[i] > 0) shown.push_back(static_cast<std::int32_t>(i));
    }
    if (shown.size() > static_cast<std::size_t>(kMaxSeries)) {
        const auto moreRows = [this](std::int32_t a, std::int32_t b) {
            if (exponentRows_[a] != exponentRows_[b]) return exponentRows_[a] > exponentRows_[b];
            return exponents_[a] < exponents_[b];
        };
        // Brings the most used exponents to the front; the order of the remainder does not matter,
        // as they are just added up.
        std::partial_sort(shown.begin(), shown.begin() + kMaxSeries, shown.end(), moreRows);
        for (auto i = shown.begin() + kMaxSeries; i != shown.end(); ++i)
            s.otherRows += exponentRows_[*i];
        shown.resize(kMaxSeries);
    }
    std::sort(shown.begin(), shown.end(),
              [this](std::int32_t a, std::int32_t b) { return exponents_[a] < exponents_[b]; });
    // Every exponent starts as one of the others and the shown ones are then overwritten. At most
    // kMaxSeries are shown, so the numbers fit a byte.
    s.seriesOf.assign(exponents_.size(), static_cast<std::uint8_t>(shown.size()));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        s.seriesOf[shown[i]] = static_cast<std::uint8_t>(i);
        s.series.push_back({exponents_[shown[i]], exponentRows_[shown[i]]});
    }
    summary_ = std::move(s);
    summaryValid_ = true;
    return summary_;
}

const ChartData::Spans& ChartData::spans() const {
    if (spansValid_) return spans_;
    spans_ = {};
    for (const Row& row : rows_) {
        if (row.exponent < 0) continue;
        include(spans_.x, row.x);
        include(spans_.y, row.y);
    }
    spansValid_ = true;
    return spans_;
}

const std::vector<float, HugePageAllocator<float>>& ChartData::logarithms(Logarithms& logs,
                                                                          double Row::*value) const {
    if (!logs.made) {
        // Uncharted rows get an entry too, so that index i means the same row here and in rows_.
        logs.values.resize(rows_.size());
        for (std::size_t i = 0; i < rows_.size(); ++i)
            logs.values[i] = logarithm(rows_[i].*value);
        logs.made = true;
    }
    return logs.values;
}

// Makes one pass over the rows, with a bitmap per series marking the squares already drawn.
// Separate bitmaps let points of different series share a square instead of the first hiding the
// others.
std::vector<std::vector<PlotPoint>> ChartData::drawnPoints(const PlotMapping& mapping) const {
    const Summary& s = summary();
    const std::size_t groups = s.series.size() + 1;
    const double width = mapping.width();
    const double height = mapping.height();
    // The extra column takes a point exactly on the right edge: at width 100, x = 100 falls in
    // column 50, the 51st. The same holds for lines and the bottom edge.
    const auto columns = static_cast<std::size_t>(width / kCellPixels) + 1;
    const auto lines = static_cast<std::size_t>(height / kCellPixels) + 1;
    const std::size_t cells = columns * lines;
    std::vector<std::vector<std::uint64_t>> taken(groups, std::vector<std::uint64_t>(cells / 64 + 1));
    std::vector<std::vector<PlotPoint>> drawn(groups);
    const float* logX = mapping.xAxis().log ? logarithms(logX_, &Row::x).data() : nullptr;
    const float* logY = mapping.yAxis().log ? logarithms(logY_, &Row::y).data() : nullptr;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Row& row = rows_[i];
        if (row.exponent < 0) continue;
        const double x = mapping.pixelX(logX ? logX[i] : row.x);
        const double y = mapping.pixelY(logY ? logY[i] : row.y);
        // Also false for the NaN of a value a logarithmic axis cannot show.
        if (!(x >= 0 && x <= width && y >= 0 && y <= height)) continue;
        const std::size_t cell =
            static_cast<std::size_t>(x / kCellPixels) + static_cast<std::size_t>(y / kCellPixels) * columns;
        const std::uint8_t group = s.seriesOf[row.exponent];
        std::uint64_t& word = taken[group][cell / 64];
        const std::uint64_t bit = std::uint64_t{1} << (cell % 64);
        if (word & bit) continue;
        word |= bit;
        drawn[group].push_back({static_cast<float>(x), static_cast<float>(y)});
    }
    return drawn;
}

std::vector<std::vector<PlotPoint>> curveLines(RecorderKind kind, double exponent,
                                               const PlotMapping& mapping) {
    // Far enough beyond the plot that a clamped end does not bend what shows, near enough for
    // the painter's fixed-point coordinates.
    const double far = 10 * (mapping.width() + mapping.height());
    const Axis& axis = mapping.xAxis();
    // One sample per kCellPixels, so 201 for a width of 400. At least two are needed, because the
    // step divides by samples - 1.
    const int samples = std::max(2, static_cast<int>(mapping.width() / ChartData::kCellPixels) + 1);
    const double height = mapping.height();
    std::vector<std::vector<PlotPoint>> lines;
    std::vector<PlotPoint> line;
    const auto endLine = [&] {
        // A single point makes no line and is dropped. The clear gives the moved-from vector a
        // known state before it is filled again.
        if (line.size() >= 2) lines.push_back(std::move(line));
        line.clear();
    };
    double lastY = 0;
    for (int i = 0; i < samples; ++i) {
        // Samples are evenly spaced in axis units, hence in pixels; on a logarithmic axis the
        // power of ten below turns the unit back into an operand.
        const double unit = axis.from + (axis.to - axis.from) * i / (samples - 1);
        const auto value = curveValue(kind, axis.log ? std::pow(10.0, unit) : unit, exponent);
        const double y = value ? mapping.valueY(*value) : kNaN;
        if (!std::isfinite(y)) {
            endLine();
            continue;
        }
        // A pixel y below 0 is above the plot and one over `height` is beneath it. For x^-1 the
        // samples pass from beneath to above around zero, and joining them would draw a false
        // vertical stroke.
        if (!line.empty() && ((lastY < 0 && y > height) || (lastY > height && y < 0))) endLine();
        line.push_back({static_cast<float>(mapping.pixelX(unit)),
                        static_cast<float>(std::clamp(y, -far, height + far))});
        // Kept unclamped for the next comparison. After a gap it is out of date, but the line is
        // empty then and the test is skipped.
        lastY = y;
    }
    endLine();
    return lines;
}

} // namespace vantrel
