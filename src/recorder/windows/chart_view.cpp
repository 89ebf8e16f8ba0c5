/*
 * Lays out and paints the chart, on screen or into another paint device. chartLayout works out the
 * margins, ticks and label boxes from the picture's size and the data; paintPicture then draws the
 * background, the points and the legend in that order, using one mapping from values to pixels. On
 * a raster device the background is kept as an image, and the thinned points are kept as well.
 * Both caches are filled inside const methods and are checked by comparing keys, so the setters
 * need only ask for a repaint.
 */
#include "recorder/windows/chart_view.h"

#include "common/number_text.h"
#include "recorder/chart_summary.h"
#include "recorder/recorder_kind.h"
#include "ui/fonts.h"
#include "ui/qt_text.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>

namespace vantrel {
namespace {

// The margins around the plot: the legend on the right, the title row on top; the left and
// the bottom ones follow the labels and titles they hold.
constexpr int kMinimumTop = 44;
constexpr int kMinimumLeft = 24;
constexpr int kRight = 180;
constexpr int kLegendRow = 20;
// Between a label and the picture's edge, the plot's frame, the next label, and the axis title.
constexpr int kEdge = 4;
constexpr int kTickGap = 6;
constexpr int kLabelGap = 12;
constexpr int kTitleGap = 4;

constexpr int kLabelPixels = 12;
constexpr int kExponentPixels = 9;
constexpr int kAxisTitlePixels = 14;

// One colour per possible series. If ChartData::kMaxSeries grows, colours must be added here, as
// std::array would fill the missing places with invalid QColors.
const std::array<QColor, ChartData::kMaxSeries> kPalette{
    QColor(31, 119, 180),  QColor(214, 39, 40), QColor(44, 160, 44),   QColor(255, 127, 14),
    QColor(148, 103, 189), QColor(140, 86, 75), QColor(227, 119, 194), QColor(23, 190, 207),
};
const QColor kOthersColour(160, 160, 160);
const QColor kGridColour(228, 228, 228);
const QColor kFrameColour(96, 96, 96);

constexpr double kMarkerDiameter = 5;

// A point's marker, drawn once per colour and pixel ratio. A raster painter copies it many
// times faster than it strokes a round point, and a chart of a million rows draws thousands
// of them; a vector painter (an SVG file) gets round points instead.
const QImage& markerImage(const QColor& colour, qreal pixelRatio) {
    // A std::map leaves its elements in place when others are added, so a returned reference stays
    // valid while further colours are drawn.
    static std::map<std::pair<QRgb, qreal>, QImage> markers;
    const auto key = std::pair{colour.rgba(), pixelRatio};
    auto found = markers.find(key);
    if (found == markers.end()) {
        constexpr int kSide = 8;
        // The image is sized in device pixels but painted in logical ones: at a ratio of 2 it
        // holds 16 by 16 pixels, and the disc still runs from 1.5 to 6.5 in an 8 by 8 square. The
        // ratio must be set before the painter is opened for that.
        QImage marker(QSize(kSide, kSide) * pixelRatio, QImage::Format_ARGB32_Premultiplied);
        marker.setDevicePixelRatio(pixelRatio);
        marker.fill(Qt::transparent);
        QPainter painter(&marker);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(kSide / 2, kSide / 2), kMarkerDiameter / 2, kMarkerDiameter / 2);
        // The painter lets go of the image before the image is copied into the map.
        painter.end();
        found = markers.emplace(key, marker).first;
    }
    return found->second;
}

// The fonts of the ticks' labels, which measure and draw them: 10ⁿ is "10" with n smaller and
// raised after it.
struct LabelFonts {
    const QFont& text = heitiFont(kLabelPixels);
    const QFont& exponent = heitiFont(kExponentPixels);
    // Members are initialised in the order they are declared, so the metrics must stay below the
    // fonts they measure.
    QFontMetricsF textMetrics{text};
    QFontMetricsF exponentMetrics{exponent};

    // Rounded to whole pixels: an ascent of 11 gives 4.95, hence a raise of 5.
    double raise() const { return std::round(textMetrics.ascent() * 0.45); }
    // The box of the label's glyphs when its base line starts at `origin`.
    QRectF box(const AxisTick& tick, QPointF origin) const {
        // The exponent widens the box and may lift its top, but never moves its bottom. With
        // ascents of 11 and 8, a raise of 5 and a descent of 3, the top goes from -11 to -13 and
        // the height from 14 to 16.
        double width = textMetrics.horizontalAdvance(qt(tick.text));
        double top = origin.y() - textMetrics.ascent();
        if (!tick.exponent.empty()) {
            width += exponentMetrics.horizontalAdvance(qt(tick.exponent));
            top = std::min(top, origin.y() - raise() - exponentMetrics.ascent());
        }
        return {origin.x(), top, width, origin.y() + textMetrics.descent() - top};
    }
    QSizeF size(const AxisTick& tick) const { return box(tick, QPointF(0, 0)).size(); }
    double widest(const std::vector<AxisTick>& ticks) const {
        double widest = 0;
        for (const AxisTick& tick : ticks)
            widest = std::max(widest, size(tick).width());
        return widest;
    }
    void draw(QPainter& painter, const ChartView::AxisLabel& label) const {
        // Undoes box(): its bottom is the base line plus the descent, with or without an exponent,
        // whereas its top varies. The pen is the caller's to set.
        const double baseline = label.rect.bottom() - textMetrics.descent();
        const QString text = qt(label.tick.text);
        painter.setFont(this->text);
        painter.drawText(QPointF(label.rect.left(), baseline), text);
        if (label.tick.exponent.empty()) return;
        painter.setFont(exponent);
        painter.drawText(QPointF(label.rect.left() + textMetrics.horizontalAdvance(text), baseline - raise()),
                         qt(label.tick.exponent));
    }
};

// The labels of an axis in the order of their ticks, leaving out any that would overlap the
// one before or run off the picture: a label is drawn whole or not at all.
std::vector<ChartView::AxisLabel> keptLabels(std::vector<ChartView::AxisLabel> labels, QSize size) {
    // Comparing with the last label kept is enough because the labels come in order along the
    // axis. For boxes at 0-30, 25-55 and 40-70 the second is dropped and the third stays, as it is
    // compared with the first.
    const QRectF picture(QPointF(0, 0), QSizeF(size));
    std::vector<ChartView::AxisLabel> kept;
    for (ChartView::AxisLabel& label : labels) {
        if (!picture.contains(label.rect)) continue;
        if (!kept.empty() && kept.back().rect.intersects(label.rect)) continue;
        kept.push_back(std::move(label));
    }
    return kept;
}

// The smallest distance between two neighbouring ticks, in pixels along the axis.
double closestTicks(const std::vector<AxisTick>& ticks, double pixelsPerUnit) {
    // With fewer than two ticks the result stays infinite, so chartLayout never asks for wider
    // spacing on their account.
    double closest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 1; i < ticks.size(); ++i)
        closest = std::min(closest, std::fabs(ticks[i].unit - ticks[i - 1].unit) * pixelsPerUnit);
    return closest;
}

QPolygonF polygon(const std::vector<PlotPoint>& points) {
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const PlotPoint& p : points)
        polygon.append(QPointF(p.x, p.y));
    return polygon;
}

} // namespace

// The data and the kind are held by reference and must outlive the view.
ChartView::ChartView(const ChartData& data, const RecorderKindInfo& kind, QWidget* parent)
    : PictureView(parent), data_(data), kind_(kind) {
    setObjectName(QStringLiteral("chart"));
    setAccessibleName(QStringLiteral("图表"));
    // Qt then does not clear the widget before painting. This relies on paintBackground starting
    // with a white fill of the whole picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Comes to 364 by 224 pixels, which leaves the plot 160 by 120 when the side and top margins
    // are at their minimum and the bottom one takes 60.
    setMinimumSize(kMinimumLeft + kRight + 160, kMinimumTop + 60 + 120);
}

// The kept background needs no clearing here, as the title is part of its key.
void ChartView::setTitle(const QString& title) {
    title_ = title;
    update();
    descriptionChanged();
}

void ChartView::setLogAxes(bool logX, bool logY) {
    const bool changed = logX != logX_ || logY != logY_;
    logX_ = logX;
    logY_ = logY;
    update();
    // The repaint is asked for in any case, but setting the same axes again does not announce a
    // new description.
    if (changed) descriptionChanged();
}

void ChartView::dataChanged() {
    update();
    descriptionChanged();
}

QString ChartView::description() const {
    const QString summary = qt(chartSummary(data_, logX_, logY_));
    return title_.isEmpty() ? summary : title_ + QStringLiteral("。") + summary;
}

// Columns count from 1, the titles from 0. Callers pass the Axis's own log flag and not logX_ or
// logY_, so the wording follows the scale that is drawn.
QString ChartView::axisTitle(int column, bool log) const {
    // The axes are named by the table's own column titles.
    return QString::fromUtf8(kind_.columnTitles[static_cast<std::size_t>(column - 1)]) +
           (log ? QStringLiteral("（对数）") : QString());
}

ChartView::ChartLayout ChartView::chartLayout(QSize size) const {
    const LabelFonts fonts;
    const QFontMetricsF titleMetrics(heitiFont(kAxisTitlePixels));
    const Axis xAxis = axisOver(data_.xSpan(), logX_);
    const Axis yAxis = axisOver(data_.ySpan(), logY_);
    // Every label fits a line this high, a power of ten's raised exponent included.
    const double lineHeight = fonts.size(AxisTick{0, "10", "-8"}).height();
    ChartLayout layout;

    // The y axis's title stands above the plot's top left corner, level with the chart's title.
    const QString yTitle = axisTitle(3, yAxis.log);
    layout.yTitle = QRectF(kEdge, 12, titleMetrics.horizontalAdvance(yTitle), titleMetrics.height());
    const int top =
        std::max(kMinimumTop, static_cast<int>(std::ceil(layout.yTitle.bottom() + lineHeight / 2)) + 2);
    // Stacks what stands below the plot: with a line of 16 and a title of 19 it is 6 + 16 + 4 + 19
    // = 45, plus 4 to the edge.
    const int bottom =
        static_cast<int>(std::ceil(kTickGap + lineHeight + kTitleGap + titleMetrics.height())) + kEdge;
    // A picture smaller than its margins still gets a plot one pixel high, so that no zero or
    // negative length reaches the ticks and the mapping.
    const int plotHeight = std::max(size.height() - top - bottom, 1);

    // The y ticks depend on the plot's height alone, the left margin on their widest label, the
    // x ticks on the width that leaves and on their own widest label.
    const std::vector<AxisTick> yTicks = axisTicks(yAxis, plotHeight, lineHeight + kLabelGap);
    int left = std::max(kMinimumLeft, static_cast<int>(std::ceil(fonts.widest(yTicks))) + kTickGap + kEdge);
    std::vector<AxisTick> xTicks;
    double spacing = 0;
    // The ticks set the margin and the margin sets the width the ticks are chosen for, so the
    // passes repeat until neither changes. The margin and the spacing only grow, which keeps the
    // passes from swinging back and forth. If four passes do not settle it, keptLabels drops the
    // labels that collide.
    for (int pass = 0; pass < 4; ++pass) {
        const int plotWidth = std::max(size.width() - left - kRight, 1);
        xTicks = axisTicks(xAxis, plotWidth, spacing);
        const double pixelsPerUnit = plotWidth / (xAxis.to - xAxis.from);
        const double needed = fonts.widest(xTicks) + kLabelGap;
        bool settled = true;
        if (closestTicks(xTicks, pixelsPerUnit) < needed) {
            // If ticks are 40 pixels apart and the widest label takes 50, 62 are needed and become
            // the next spacing. The + 1 makes the request grow even when the needed width is no
            // more than what was asked for before.
            spacing = std::max(needed, spacing + 1);
            settled = false;
        }
        // The first label is centred on its tick, which may stand close to the plot's left edge.
        if (!xTicks.empty()) {
            // How far the label reaches left of the plot: 60 pixels wide on a tick 5 pixels in, it
            // sticks out by 25. A margin of 24 offers 20 after the edge, so it becomes 29.
            const double overhang =
                fonts.size(xTicks.front()).width() / 2 - (xTicks.front().unit - xAxis.from) * pixelsPerUnit;
            if (overhang > left - kEdge) {
                left = static_cast<int>(std::ceil(overhang)) + kEdge;
                settled = false;
            }
        }
        if (settled) break;
    }
    layout.plot = QRect(left, top, std::max(size.width() - left - kRight, 1), plotHeight);
    // Taken from the final plot, so the labels stand exactly where the grid lines and points will
    // be drawn. It must be mappingIn: mapping() would call chartLayout again without end.
    const PlotMapping mapping = mappingIn(layout.plot);
    const QRect& plot = layout.plot;

    std::vector<AxisLabel> labels;
    for (const AxisTick& tick : xTicks) {
        const QSizeF box = fonts.size(tick);
        // The mapping counts pixels from the plot's own corner, hence the added offset. Below,
        // top() + height() is used because QRect::bottom() is one pixel less.
        const double x = plot.left() + mapping.pixelX(tick.unit);
        labels.push_back({tick, qt(tick.label()),
                          QRectF(QPointF(x - box.width() / 2, plot.top() + plot.height() + kTickGap), box)});
    }
    layout.xLabels = keptLabels(std::move(labels), size);
    // The vector was moved from, so it is cleared to a known state before it is filled again.
    labels.clear();
    for (const AxisTick& tick : yTicks) {
        const QSizeF box = fonts.size(tick);
        const double y = plot.top() + mapping.pixelY(tick.unit);
        labels.push_back({tick, qt(tick.label()),
                          QRectF(QPointF(plot.left() - kTickGap - box.width(), y - box.height() / 2), box)});
    }
    // From the top down, as the picture reads them.
    std::reverse(labels.begin(), labels.end());
    // keptLabels favours the label it meets first, so of two that collide here the upper one
    // stays.
    layout.yLabels = keptLabels(std::move(labels), size);

    const QString xTitle = axisTitle(1, xAxis.log);
    const double xTitleWidth = titleMetrics.horizontalAdvance(xTitle);
    layout.xTitle = QRectF(plot.left() + (plot.width() - xTitleWidth) / 2,
                           plot.top() + plot.height() + kTickGap + lineHeight + kTitleGap, xTitleWidth,
                           titleMetrics.height());
    return layout;
}

// Works out the whole layout, since the plot depends on the tick labels' widths.
QRect ChartView::plotArea(QSize size) const {
    return chartLayout(size).plot;
}

PlotMapping ChartView::mapping(QSize size) const {
    return mappingIn(plotArea(size));
}

PlotMapping ChartView::mappingIn(const QRect& plot) const {
    return {axisOver(data_.xSpan(), logX_), axisOver(data_.ySpan(), logY_), static_cast<double>(plot.width()),
            static_cast<double>(plot.height())};
}

// With three series, 0 to 2 take palette colours and 3 is grey. The points' last list has that
// index, which is how the other exponents get their colour.
QColor ChartView::seriesColour(std::size_t i, std::size_t seriesCount) {
    return i < seriesCount ? kPalette[i % kPalette.size()] : kOthersColour;
}

const std::vector<std::vector<PlotPoint>>& ChartView::drawnPoints(const PlotMapping& mapping) const {
    const QSize plot(static_cast<int>(mapping.width()), static_cast<int>(mapping.height()));
    // An empty list means nothing has been worked out yet, even if the version happens to match.
    // The axes' ranges are not compared, so the data's version has to change whenever they do. The
    // reference returned holds until a later call replaces the points.
    if (drawn_.version != data_.version() || drawn_.plot != plot || drawn_.logX != logX_ ||
        drawn_.logY != logY_ || drawn_.points.empty()) {
        drawn_ = {data_.version(), plot, logX_, logY_, data_.drawnPoints(mapping)};
    }
    return drawn_.points;
}

void ChartView::paintPicture(QPainter& painter, QSize size) const {
    const ChartLayout layout = chartLayout(size);
    const QRect& plot = layout.plot;
    const PlotMapping mapping = mappingIn(plot);
    if (painter.paintEngine()->type() == QPaintEngine::Raster) {
        // The key is filled completely before it is compared, and its image stays null until then,
        // as the comparison leaves the image out. Whatever paintBackground draws must depend on
        // something in this key, or a stale picture would be shown.
        Background key{size,
                       painter.device()->devicePixelRatio(),
                       {mapping.xAxis().from, mapping.xAxis().to, double(mapping.xAxis().log),
                        mapping.yAxis().from, mapping.yAxis().to, double(mapping.yAxis().log)},
                       {},
                       title_,
                       data_.chartedRows() == 0,
                       {}};
        // The exponents decide the curves, and their order decides the colours.
        for (const ChartSeries& series : data_.series())
            key.exponents.push_back(series.exponent);
        if (!(key == background_)) {
            // Sized in device pixels: 300 by 200 at a ratio of 2 makes 600 by 400, which keeps
            // text sharp when the image is drawn back at logical size.
            key.image = QImage(size * key.pixelRatio, QImage::Format_ARGB32_Premultiplied);
            key.image.setDevicePixelRatio(key.pixelRatio);
            QPainter layer(&key.image);
            // A new painter starts with its own hints, so without this the curves could be
            // smoothed differently from the rest.
            layer.setRenderHints(painter.renderHints());
            paintBackground(layer, size, layout, mapping);
            // The layer paints on key.image and must be finished before the key is moved into the
            // cache.
            layer.end();
            background_ = std::move(key);
        }
        painter.drawImage(QPoint(0, 0), background_.image);
    } else {
        paintBackground(painter, size, layout, mapping);
    }
    if (data_.chartedRows() > 0) paintPoints(painter, plot, mapping);
    // The legend stays out of the kept image because its row counts change with edits that leave
    // the key as it is.
    paintLegend(painter, size, plot);
}

void ChartView::paintBackground(QPainter& painter, QSize size, const ChartLayout& layout,
                                const PlotMapping& mapping) const {
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    const QRect& plot = layout.plot;
    painter.setPen(Qt::black);
    painter.setFont(heitiFont(16));
    painter.drawText(QRect(plot.left(), 8, plot.width(), 24), Qt::AlignHCenter | Qt::AlignTop, title_);
    paintAxes(painter, layout, mapping);
    // A chart without rows still gets its title and axes; the message takes the place of the
    // curves.
    if (data_.chartedRows() == 0) {
        painter.setPen(kFrameColour);
        painter.setFont(heitiFont(14));
        painter.drawText(plot, Qt::AlignCenter, QStringLiteral("表格中没有带结果的行"));
    } else {
        paintCurves(painter, plot, mapping);
    }
}

void ChartView::paintAxes(QPainter& painter, const ChartLayout& layout, const PlotMapping& mapping) const {
    const QRect& plot = layout.plot;
    const LabelFonts fonts;
    painter.setPen(kGridColour);
    // Grid lines follow the labels that were kept, so a tick whose label was dropped has no line
    // either.
    for (const AxisLabel& label : layout.xLabels) {
        const double x = plot.left() + mapping.pixelX(label.tick.unit);
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
    for (const AxisLabel& label : layout.yLabels) {
        const double y = plot.top() + mapping.pixelY(label.tick.unit);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    painter.setPen(Qt::black);
    for (const auto* labels : {&layout.xLabels, &layout.yLabels})
        for (const AxisLabel& label : *labels)
            fonts.draw(painter, label);
    painter.setPen(QPen(kFrameColour, 1));
    // drawRect fills with the current brush, which would cover the grid and the labels inside it.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);

    painter.setFont(heitiFont(kAxisTitlePixels));
    painter.setPen(Qt::black);
    // The title is built from the same log flag as in chartLayout, so it matches the box measured
    // for it.
    painter.drawText(layout.xTitle, Qt::AlignLeft | Qt::AlignTop, axisTitle(1, mapping.xAxis().log));
    painter.drawText(layout.yTitle, Qt::AlignLeft | Qt::AlignTop, axisTitle(3, mapping.yAxis().log));
}

void ChartView::paintCurves(QPainter& painter, const QRect& plot, const PlotMapping& mapping) const {
    const std::vector<ChartSeries>& series = data_.series();
    painter.save();
    // The clip is set in picture coordinates and so must come before the translation, after which
    // the mapping's pixels can be used as they are.
    painter.setClipRect(plot);
    painter.translate(plot.topLeft());
    for (std::size_t i = 0; i < series.size(); ++i) {
        QColor colour = seriesColour(i, series.size());
        colour.setAlpha(150);
        painter.setPen(QPen(colour, 1.5));
        // One exponent can give several separate lines; drawing them one by one keeps them from
        // being joined across a gap.
        for (const auto& line : curveLines(data_.kind(), series[i].exponent, mapping))
            painter.drawPolyline(polygon(line));
    }
    painter.restore();
}

void ChartView::paintPoints(QPainter& painter, const QRect& plot, const PlotMapping& mapping) const {
    const std::size_t seriesCount = data_.series().size();
    const auto& points = drawnPoints(mapping);
    painter.save();
    painter.setClipRect(plot);
    painter.translate(plot.topLeft());
    // The others first, so that no grey covers a colour.
    const bool raster = painter.paintEngine()->type() == QPaintEngine::Raster;
    for (std::size_t n = 0; n < points.size(); ++n) {
        // Starts at the last list, the others', and wraps round: four lists are drawn as 3, 0, 1,
        // 2.
        const std::size_t i = (n + points.size() - 1) % points.size();
        const QColor colour = seriesColour(i, seriesCount);
        if (raster) {
            const QImage& marker = markerImage(colour, painter.device()->devicePixelRatio());
            // The marker's corner is found from its centre: with half at 4, a point at (10.4,
            // 20.6) puts the image at (6, 17). Whole pixels let it be copied without resampling at
            // a whole-number pixel ratio.
            const int half = qRound(marker.deviceIndependentSize().width() / 2);
            for (const PlotPoint& p : points[i])
                painter.drawImage(QPoint(qRound(p.x) - half, qRound(p.y) - half), marker);
        } else {
            // A point drawn with a round cap comes out as a disc as wide as the pen, the same
            // diameter as the raster marker.
            painter.setPen(QPen(colour, kMarkerDiameter, Qt::SolidLine, Qt::RoundCap));
            painter.drawPoints(polygon(points[i]));
        }
    }
    painter.restore();
}

void ChartView::paintLegend(QPainter& painter, QSize size, const QRect& plot) const {
    const std::vector<ChartSeries>& series = data_.series();
    const int left = plot.right() + 18;
    // In a picture wide enough for its margins, the legend begins 163 pixels from the right edge,
    // since QRect::right() is the plot's last pixel. That leaves 155 for an entry and 139 for its
    // text, which is cut with an ellipsis beyond that.
    const int width = size.width() - left - 8;
    painter.setFont(heitiFont(12));
    const QFontMetrics metrics = painter.fontMetrics();
    const QString exponent = QString::fromUtf8(kind_.columnTitles[1]);
    int y = plot.top();
    // Draws one row and moves y down for the next, so the order of the calls is the order of the
    // rows.
    const auto entry = [&](const QColor& colour, const QString& text) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(left + 5, y + kLegendRow / 2.0), 4, 4);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(Qt::black);
        // Centres the text in its row by its base line: with an ascent of 11 and a descent of 3 it
        // lies at y + 14, leaving 3 pixels above and below.
        painter.drawText(QPointF(left + 16, y + (kLegendRow + metrics.ascent() - metrics.descent()) / 2.0),
                         metrics.elidedText(text, Qt::ElideRight, width - 16));
        y += kLegendRow;
    };
    // The index passed to seriesColour is the one the curves and points use, so the legend's
    // colours match theirs.
    for (std::size_t i = 0; i < series.size(); ++i) {
        entry(seriesColour(i, series.size()),
              exponent + QLatin1Char(' ') + qt(formatNumber(series[i].exponent)) + QStringLiteral("：") +
                  QString::number(series[i].rows) + QStringLiteral("行"));
    }
    if (data_.otherRows() > 0) {
        entry(kOthersColour, QStringLiteral("其他") + exponent + QStringLiteral("：") +
                                 QString::number(data_.otherRows()) + QStringLiteral("行"));
    }
}

} // namespace vantrel
