/*
 * Draws a record table's chart, with its title, axes, curves, points and legend, and describes it
 * in words. paintPicture turns the size and the log flags into one PlotMapping and hands it to the
 * helpers, so that grid, curves and points agree on where a value lands. Two results are kept
 * between paints: the thinned points and, for raster painters, an image of what lies under the
 * points. The setters store their state and ask for a repaint; a kept result that no longer fits
 * is noticed at the next paint by comparing keys.
 */
#include "recorder/chart_view.h"

#include "common/number_text.h"
#include "recorder/chart_summary.h"
#include "recorder/recorder_kind.h"
#include "ui/fonts.h"
#include "ui/qt_text.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygonF>
#include <array>
#include <map>

namespace vantrel {
namespace {

// Margins around the plot in logical pixels: the left one holds the y tick labels, the right one
// the legend, the top one the title and the y axis title, the bottom one the x labels and title.
constexpr int kLeft = 80;
constexpr int kTop = 44;
constexpr int kRight = 180;
constexpr int kBottom = 52;
constexpr int kLegendRow = 20;

// One colour per series ChartData tells apart. If kMaxSeries grows, colours must be added too, or
// the new entries are invalid default QColors.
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
    static std::map<std::pair<QRgb, qreal>, QImage> markers;
    const auto key = std::pair{colour.rgba(), pixelRatio};
    auto found = markers.find(key);
    if (found == markers.end()) {
        constexpr int kSide = 8;
        // The image is sized in device pixels but painted in logical ones: at a ratio of 1.5 it is
        // 12 by 12 pixels, and the circle's centre stays at (4, 4).
        QImage marker(QSize(kSide, kSide) * pixelRatio, QImage::Format_ARGB32_Premultiplied);
        marker.setDevicePixelRatio(pixelRatio);
        marker.fill(Qt::transparent);
        QPainter painter(&marker);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(kSide / 2, kSide / 2), kMarkerDiameter / 2, kMarkerDiameter / 2);
        painter.end();
        found = markers.emplace(key, marker).first;
    }
    // The reference stays good when later markers are added, because a std::map does not move its
    // elements.
    return found->second;
}

QPolygonF polygon(const std::vector<PlotPoint>& points) {
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const PlotPoint& p : points)
        polygon.append(QPointF(p.x, p.y));
    return polygon;
}

} // namespace

ChartView::ChartView(const ChartData& data, const RecorderKindInfo& kind, QWidget* parent)
    : PictureView(parent), data_(data), kind_(kind) {
    setObjectName(QStringLiteral("chart"));
    setAccessibleName(QStringLiteral("图表"));
    // Qt no longer erases the widget before a paint, so the picture has to cover it all;
    // paintBackground's white fill does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(kLeft + kRight + 120, kTop + kBottom + 80);
}

void ChartView::setTitle(const QString& title) {
    title_ = title;
    update();
    descriptionChanged();
}

void ChartView::setLogAxes(bool logX, bool logY) {
    // Compared before the members are overwritten; the description names the scales, so it changes
    // only if a flag does.
    const bool changed = logX != logX_ || logY != logY_;
    logX_ = logX;
    logY_ = logY;
    update();
    if (changed) descriptionChanged();
}

// The kept points are not dropped here: drawnPoints sees the new data version at the next paint.
void ChartView::dataChanged() {
    update();
    descriptionChanged();
}

QString ChartView::description() const {
    const QString summary = qt(chartSummary(data_, logX_, logY_));
    return title_.isEmpty() ? summary : title_ + QStringLiteral("。") + summary;
}

// What the margins leave, but at least 1 by 1, so that a tiny size gives no empty or negative
// plot. A size of 800 by 600 gives 540 by 504 at (80, 44).
QRect ChartView::plotArea(QSize size) {
    return {kLeft, kTop, std::max(size.width() - kLeft - kRight, 1),
            std::max(size.height() - kTop - kBottom, 1)};
}

PlotMapping ChartView::mapping(QSize size) const {
    const QRect plot = plotArea(size);
    return {axisOver(data_.xSpan(), logX_), axisOver(data_.ySpan(), logY_), static_cast<double>(plot.width()),
            static_cast<double>(plot.height())};
}

// The index just past the last series stands for the other rows, matching the order of
// ChartData::drawnPoints, and gets the grey.
QColor ChartView::seriesColour(std::size_t i, std::size_t seriesCount) {
    return i < seriesCount ? kPalette[i % kPalette.size()] : kOthersColour;
}

// Thins the points again only when the data version, the plot size or a log flag differs. The axis
// ranges need no check of their own, as they follow from the data and the flags. The reference
// holds until a later call refreshes the points.
const std::vector<std::vector<PlotPoint>>& ChartView::drawnPoints(const PlotMapping& mapping) const {
    const QSize plot(static_cast<int>(mapping.width()), static_cast<int>(mapping.height()));
    if (drawn_.version != data_.version() || drawn_.plot != plot || drawn_.logX != logX_ ||
        drawn_.logY != logY_ || drawn_.points.empty()) {
        drawn_ = {data_.version(), plot, logX_, logY_, data_.drawnPoints(mapping)};
    }
    return drawn_.points;
}

void ChartView::paintPicture(QPainter& painter, QSize size) const {
    const PlotMapping mapping = this->mapping(size);
    const QRect plot = plotArea(size);
    if (painter.paintEngine()->type() == QPaintEngine::Raster) {
        // The key gathers what paintBackground's output depends on: size, pixel ratio, axes,
        // title, whether any row is charted, and the exponents, whose order decides the curves'
        // colours. Anything new drawn there must join the key, or an outdated image stays on
        // screen.
        Background key{size,
                       painter.device()->devicePixelRatio(),
                       {mapping.xAxis().from, mapping.xAxis().to, double(mapping.xAxis().log),
                        mapping.yAxis().from, mapping.yAxis().to, double(mapping.yAxis().log)},
                       {},
                       title_,
                       data_.chartedRows() == 0,
                       {}};
        for (const ChartSeries& series : data_.series())
            key.exponents.push_back(series.exponent);
        // An edit that moves neither an axis nor an exponent reuses the image, and only points and
        // legend are painted anew.
        if (!(key == background_)) {
            key.image = QImage(size * key.pixelRatio, QImage::Format_ARGB32_Premultiplied);
            key.image.setDevicePixelRatio(key.pixelRatio);
            QPainter layer(&key.image);
            // A new painter starts with default hints, so the caller's are copied to keep the same
            // smoothing.
            layer.setRenderHints(painter.renderHints());
            paintBackground(layer, size, mapping);
            // The painter must let go of the image before it is moved into background_.
            layer.end();
            background_ = std::move(key);
        }
        painter.drawImage(QPoint(0, 0), background_.image);
    } else {
        paintBackground(painter, size, mapping);
    }
    if (data_.chartedRows() > 0) paintPoints(painter, plot, mapping);
    // Painted outside the kept image because its row counts can change while the key stays the
    // same.
    paintLegend(painter, size);
}

void ChartView::paintBackground(QPainter& painter, QSize size, const PlotMapping& mapping) const {
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    const QRect plot = plotArea(size);
    painter.setPen(Qt::black);
    painter.setFont(heitiFont(16));
    painter.drawText(QRect(plot.left(), 8, plot.width(), 24), Qt::AlignHCenter | Qt::AlignTop, title_);
    paintAxes(painter, plot, mapping);
    if (data_.chartedRows() == 0) {
        painter.setPen(kFrameColour);
        painter.setFont(heitiFont(14));
        painter.drawText(plot, Qt::AlignCenter, QStringLiteral("表格中没有带结果的行"));
    } else {
        paintCurves(painter, plot, mapping);
    }
}

void ChartView::paintAxes(QPainter& painter, const QRect& plot, const PlotMapping& mapping) const {
    painter.setFont(heitiFont(12));
    const QFontMetrics metrics = painter.fontMetrics();
    for (const AxisTick& tick : axisTicks(mapping.xAxis(), plot.width())) {
        // Mapped positions count from the plot's top left corner, so the corner is added here;
        // paintCurves and paintPoints translate the painter instead.
        const double x = plot.left() + mapping.pixelX(tick.unit);
        painter.setPen(kGridColour);
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        painter.setPen(Qt::black);
        const QString text = qt(tick.text);
        painter.drawText(
            QPointF(x - metrics.horizontalAdvance(text) / 2.0, plot.bottom() + 6 + metrics.ascent()), text);
    }
    for (const AxisTick& tick : axisTicks(mapping.yAxis(), plot.height())) {
        const double y = plot.top() + mapping.pixelY(tick.unit);
        painter.setPen(kGridColour);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(Qt::black);
        const QString text = metrics.elidedText(qt(tick.text), Qt::ElideLeft, kLeft - 10);
        painter.drawText(
            QPointF(plot.left() - 6 - metrics.horizontalAdvance(text), y + metrics.ascent() / 2.0 - 1), text);
    }
    // Drawn after the grid so that no grid line crosses the frame.
    painter.setPen(QPen(kFrameColour, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);

    // The axes are named by the table's own column titles.
    const QString log = QStringLiteral("（对数）");
    const QString xTitle = QString::fromUtf8(kind_.columnTitles[0]) + (mapping.xAxis().log ? log : QString());
    const QString yTitle = QString::fromUtf8(kind_.columnTitles[2]) + (mapping.yAxis().log ? log : QString());
    painter.setFont(heitiFont(14));
    painter.setPen(Qt::black);
    painter.drawText(QRect(plot.left(), plot.bottom() + 26, plot.width(), 22),
                     Qt::AlignHCenter | Qt::AlignTop, xTitle);
    painter.drawText(QRect(4, plot.top() - 26, plot.left() + 60, 22), Qt::AlignLeft | Qt::AlignTop, yTitle);
}

void ChartView::paintCurves(QPainter& painter, const QRect& plot, const PlotMapping& mapping) const {
    const std::vector<ChartSeries>& series = data_.series();
    painter.save();
    // The clip is set before the translation because plot is in untranslated coordinates; the
    // other way round it would be shifted by the margins.
    painter.setClipRect(plot);
    painter.translate(plot.topLeft());
    for (std::size_t i = 0; i < series.size(); ++i) {
        QColor colour = seriesColour(i, series.size());
        colour.setAlpha(150);
        painter.setPen(QPen(colour, 1.5));
        // A curve can come in several pieces; each is its own polyline, so that no stroke joins
        // the two sides of a pole.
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
        // Starts with the last group, the others, then takes the series in order: with three
        // series there are four groups, drawn as 3, 0, 1, 2.
        const std::size_t i = (n + points.size() - 1) % points.size();
        const QColor colour = seriesColour(i, seriesCount);
        if (raster) {
            const QImage& marker = markerImage(colour, painter.device()->devicePixelRatio());
            // Half the marker's logical side, 4 for a side of 8, so that the image is centred on
            // the point. The rounding absorbs ratios at which the side in device pixels is not
            // whole.
            const int half = qRound(marker.deviceIndependentSize().width() / 2);
            for (const PlotPoint& p : points[i])
                painter.drawImage(QPoint(qRound(p.x) - half, qRound(p.y) - half), marker);
        } else {
            // A round cap turns each point into a dot as wide as the pen, the same diameter as the
            // raster marker.
            painter.setPen(QPen(colour, kMarkerDiameter, Qt::SolidLine, Qt::RoundCap));
            painter.drawPoints(polygon(points[i]));
        }
    }
    painter.restore();
}

void ChartView::paintLegend(QPainter& painter, QSize size) const {
    const std::vector<ChartSeries>& series = data_.series();
    const QRect plot = plotArea(size);
    const int left = plot.right() + 18;
    // Unless the plot is held at its minimum width, this is 155 at any window width: at 800 the
    // plot ends at 619, the legend starts at 637 and 8 pixels stay free.
    const int width = size.width() - left - 8;
    painter.setFont(heitiFont(12));
    const QFontMetrics metrics = painter.fontMetrics();
    const QString exponent = QString::fromUtf8(kind_.columnTitles[1]);
    int y = plot.top();
    // Paints one row and moves y down for the next, so the order of the calls is the order of the
    // legend.
    const auto entry = [&](const QColor& colour, const QString& text) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(left + 5, y + kLegendRow / 2.0), 4, 4);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(Qt::black);
        // Centres the text in its row: with an ascent of 11 and a descent of 3 the baseline is 14
        // below the row's top, leaving 3 pixels above and below.
        painter.drawText(QPointF(left + 16, y + (kLegendRow + metrics.ascent() - metrics.descent()) / 2.0),
                         metrics.elidedText(text, Qt::ElideRight, width - 16));
        y += kLegendRow;
    };
    for (std::size_t i = 0; i < series.size(); ++i) {
        entry(seriesColour(i, series.size()),
              exponent + QLatin1Char(' ') + qt(formatNumber(series[i].exponent)) + QStringLiteral("：") +
                  QString::number(series[i].rows) + QStringLiteral("行"));
    }
    // Shown only when there are more exponents than series with a colour of their own.
    if (data_.otherRows() > 0) {
        entry(kOthersColour, QStringLiteral("其他") + exponent + QStringLiteral("：") +
                                 QString::number(data_.otherRows()) + QStringLiteral("行"));
    }
}

} // namespace vantrel
