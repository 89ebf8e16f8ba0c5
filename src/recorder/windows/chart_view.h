// The chart of a record table as a picture: the operand across, the result up, a colour per
// exponent (root index) with its curve and its rows' points, the other exponents in grey, and
// a legend. What it draws comes from ChartData; the view keeps the last points it worked out,
// so a window that is only uncovered or saved does not go through a million rows again.
#pragma once

#include "recorder/chart_data.h"
#include "ui/picture_window.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QString>
#include <array>
#include <vector>

namespace vantrel {

struct RecorderKindInfo;

class ChartView : public PictureView {
    Q_OBJECT
  public:
    ChartView(const ChartData& data, const RecorderKindInfo& kind, QWidget* parent);

    void setTitle(const QString& title);
    void setLogAxes(bool logX, bool logY);
    // The data was read again: the view is drawn anew and a screen reader told.
    void dataChanged();
    // The title, the axes and the series with their rows, as chartSummary gives them.
    QString description() const override;
    bool logX() const { return logX_; }
    bool logY() const { return logY_; }

    QSize sizeHint() const override { return {760, 500}; }
    void paintPicture(QPainter& painter, QSize size) const override;

    // A tick's label where the picture draws it, whole.
    struct AxisLabel {
        AxisTick tick;
        QString text; // tick.label()
        QRectF rect;  // the box its glyphs are drawn in
    };
    // Where the plot, the ticks' labels and the axes' titles go in a picture of `size`: the
    // margins grow to the widest label, and the ticks are spaced for it.
    struct ChartLayout {
        QRect plot;
        std::vector<AxisLabel> xLabels;
        std::vector<AxisLabel> yLabels;
        QRectF xTitle;
        QRectF yTitle;
    };
    ChartLayout chartLayout(QSize size) const;

    // Where the plot lies in a picture of `size`, and where values land in it.
    QRect plotArea(QSize size) const;
    PlotMapping mapping(QSize size) const;
    // The colour of series i; past the last series, the others' grey.
    static QColor seriesColour(std::size_t i, std::size_t seriesCount);

  private:
    struct Drawn {
        std::uint64_t version = 0;
        QSize plot;
        bool logX = false;
        bool logY = false;
        std::vector<std::vector<PlotPoint>> points;
    };

    // What stays when an edit moves a point within the axes: the title, the axes and the
    // curves. A raster painter gets it as an image made once; its key tells when it is out of
    // date.
    struct Background {
        QSize size;
        qreal pixelRatio = 0;
        std::array<double, 6> axes{};
        std::vector<double> exponents;
        QString title;
        bool empty = false;
        QImage image;
        bool operator==(const Background& other) const {
            return size == other.size && pixelRatio == other.pixelRatio && axes == other.axes &&
                   exponents == other.exponents && title == other.title && empty == other.empty;
        }
    };

    PlotMapping mappingIn(const QRect& plot) const;
    QString axisTitle(int column, bool log) const;
    const std::vector<std::vector<PlotPoint>>& drawnPoints(const PlotMapping& mapping) const;
    void paintBackground(QPainter& painter, QSize size, const ChartLayout& layout,
                         const PlotMapping& mapping) const;
    void paintAxes(QPainter& painter, const ChartLayout& layout, const PlotMapping& mapping) const;
    void paintCurves(QPainter& painter, const QRect& plot, const PlotMapping& mapping) const;
    void paintPoints(QPainter& painter, const QRect& plot, const PlotMapping& mapping) const;
    void paintLegend(QPainter& painter, QSize size, const QRect& plot) const;

    const ChartData& data_;
    const RecorderKindInfo& kind_;
    QString title_;
    bool logX_ = false;
    bool logY_ = false;
    mutable Drawn drawn_;
    mutable Background background_;
};

} // namespace vantrel
