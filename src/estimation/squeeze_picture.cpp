#include "estimation/squeeze_picture.h"

#include "estimation/squeeze_description.h"
#include "estimation/squeeze_estimation.h"
#include "ui/fonts.h"
#include "ui/qt_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace vantrel {
namespace {

constexpr int kMargin = 16;
constexpr int kTitleHeight = 34;
constexpr int kCaptionHeight = 26;
constexpr int kRungHeight = 72;
// Where the number line runs in its rung: room for the bracket's labels above it and the
// ends' labels below.
constexpr int kLineDrop = 34;
// A line is at least this long, with at least this much room at either end for the labels
// centred on its ends; longer labels make both longer.
constexpr int kLineLength = 324;
constexpr int kLineInset = 48;
constexpr int kColumnGap = 24;
// Between the two labels under a line, and between a bracket's end and its label.
constexpr int kLabelGap = 12;
constexpr int kBracketLabelGap = 3;
constexpr int kLabelPixels = 12;
// The widest a label grows, about fifty digits; a longer number is cut in its middle.
constexpr double kWidestLabel = 360;
constexpr int kCaptionPixels = 14;
constexpr int kHeadingPixels = 18;

const QColor kLineColour(64, 64, 64);
const QColor kEndLabelColour(112, 112, 112);
const QColor kBracketColour(38, 102, 204);
const QColor kZoomColour(38, 102, 204, 28);
const QColor kRootColour(208, 40, 40);

// The ladders in the order they are drawn, left to right: negative numbers to the left.
std::vector<const SqueezeLadder*> drawnOrder(const SqueezeReport& report) {
    std::vector<const SqueezeLadder*> ladders;
    for (const SqueezeLadder& ladder : report.ladders)
        ladders.push_back(&ladder);
    std::stable_sort(ladders.begin(), ladders.end(), [](const SqueezeLadder* a, const SqueezeLadder* b) {
        return a->side == LadderSide::Negative && b->side == LadderSide::Positive;
    });
    return ladders;
}

QString captionOf(const SqueezeReport& report, const SqueezeLadder& ladder, const LadderDrawing& drawing) {
    QString caption;
    if (report.ladders.size() > 1)
        caption = qt(ladder.side == LadderSide::Positive ? kPositiveHead : kNegativeHead);
    if (!drawing.rootText.empty()) caption += QStringLiteral("x≈") + qt(drawing.rootText);
    return caption;
}

// The lower and the upper end of a stretch, as fractions of its line, each with its text.
struct Ends {
    double low;
    double high;
    QString lowText;
    QString highText;
};

QString heading(const SqueezeReport& report) {
    return qt("x^" + report.indexText + "=" + report.radicandText);
}

// Where a fraction of a line lands on it, the line running from `left` to `right`.
double placeOn(double fraction, int left, int right) {
    return left + fraction * (right - left);
}

} // namespace

SqueezePicture::SqueezePicture(QWidget* parent) : PictureView(parent) {
    setObjectName(QStringLiteral("ladders"));
    setAccessibleName(QStringLiteral("图示"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    layOut();
}

void SqueezePicture::setReport(SqueezeReport report) {
    report_ = std::move(report);
    // Worked out once: a deep ladder's exact positions cost more than a paint should.
    drawings_.clear();
    for (const SqueezeLadder& ladder : report_.ladders)
        drawings_.push_back(drawLadder(ladder, report_.indexText, report_.radicandText));
    layOut();
    setFixedSize(naturalSize_);
    update();
    descriptionChanged();
}

QString SqueezePicture::description() const {
    return report_.ladders.empty() ? QString() : qt(squeezeDescription(report_, drawings_));
}

const LadderDrawing& SqueezePicture::drawingOf(const SqueezeLadder& ladder) const {
    return drawings_[static_cast<std::size_t>(&ladder - report_.ladders.data())];
}

void SqueezePicture::layOut() {
    const QFontMetricsF metrics(heitiFont(kLabelPixels));
    const auto widthOf = [&](const QString& text) { return metrics.horizontalAdvance(text); };
    columns_.clear();
    labels_.clear();
    std::size_t rungs = 0;
    int left = kMargin;
    for (const SqueezeLadder* ladder : drawnOrder(report_)) {
        const LadderDrawing& drawing = drawingOf(*ladder);
        Column column{ladder, &drawing, left, 0, 0, 0};
        const std::size_t count = drawing.lines.size();
        rungs = std::max(rungs, count);
        const auto shown = [&](const std::string& text) {
            return metrics.elidedText(qt(text), Qt::ElideMiddle, kWidestLabel);
        };
        // Each line's ends are the bracket before it, in the report's words; the first line's
        // are the ends of the stretch it is drawn on. Each bracket lies between the fractions
        // low and high of its line.
        std::vector<Ends> lineEnds, brackets;
        for (const LinePlace& place : drawing.lines) {
            lineEnds.push_back({0, 1, shown(place.fromText), shown(place.toText)});
            brackets.push_back({std::clamp(place.low, 0.0, 1.0), std::clamp(place.high, 0.0, 1.0),
                                shown(place.lowText), shown(place.highText)});
        }

        // The line is long enough for the labels under its two ends to stand apart, and the room
        // beside it holds the half of an end's label that sticks out and a bracket's label that
        // runs outwards from a bracket close to an end.
        double line = kLineLength;
        for (const Ends& ends : lineEnds)
            line = std::max(line, (widthOf(ends.lowText) + widthOf(ends.highText)) / 2 + kLabelGap);
        double inset = kLineInset;
        for (std::size_t i = 0; i < count; ++i) {
            const Ends& bracket = brackets[i];
            inset = std::max({inset, widthOf(lineEnds[i].lowText) / 2, widthOf(lineEnds[i].highText) / 2,
                              widthOf(bracket.lowText) + kBracketLabelGap - bracket.low * line,
                              widthOf(bracket.highText) + kBracketLabelGap - (1 - bracket.high) * line});
        }
        const int lineLength = static_cast<int>(std::ceil(line));
        int side = static_cast<int>(std::ceil(inset));
        const int caption =
            static_cast<int>(std::ceil(QFontMetricsF(heitiFont(kCaptionPixels))
                                           .horizontalAdvance(captionOf(report_, *ladder, drawing))));
        side = std::max(side, (caption - lineLength + 1) / 2);
        column.width = 2 * side + lineLength;
        column.lineLeft = left + side;
        column.lineRight = column.lineLeft + lineLength;

        const int top = kMargin + kTitleHeight + kCaptionHeight;
        const auto label = [&](Label::Place place, std::size_t rung, const QString& text, double x,
                               Qt::Alignment align, double baseline) {
            // Left, right or centred at x; kept inside the column, which is wide enough for it.
            const double width = widthOf(text);
            double at = x;
            if (align == Qt::AlignRight) at = x - width;
            if (align == Qt::AlignHCenter) at = x - width / 2;
            at = std::clamp(at, static_cast<double>(left),
                            std::max<double>(left, left + column.width - width));
            labels_.push_back(
                {place, columns_.size(), rung, text,
                 QRectF(at, baseline - metrics.ascent(), width, metrics.ascent() + metrics.descent())});
        };
        for (std::size_t i = 0; i < count; ++i) {
            const int y = top + static_cast<int>(i) * kRungHeight + kLineDrop;
            const double below = y + 8 + metrics.ascent();
            label(Label::Place::LineEnd, i, lineEnds[i].lowText, column.lineLeft, Qt::AlignHCenter, below);
            label(Label::Place::LineEnd, i, lineEnds[i].highText, column.lineRight, Qt::AlignHCenter, below);
            // Outwards from their ends, so that a narrow bracket's labels never overlap.
            const Ends& bracket = brackets[i];
            label(Label::Place::BracketEnd, i, bracket.lowText,
                  placeOn(bracket.low, column.lineLeft, column.lineRight) - kBracketLabelGap, Qt::AlignRight,
                  y - 12);
            label(Label::Place::BracketEnd, i, bracket.highText,
                  placeOn(bracket.high, column.lineLeft, column.lineRight) + kBracketLabelGap, Qt::AlignLeft,
                  y - 12);
        }
        columns_.push_back(std::move(column));
        left += columns_.back().width + kColumnGap;
    }
    const int headingWidth = static_cast<int>(
        std::ceil(QFontMetricsF(heitiFont(kHeadingPixels)).horizontalAdvance(heading(report_))));
    const int columnsWidth = columns_.empty() ? kLineLength + 2 * kLineInset : left - kColumnGap - kMargin;
    naturalSize_ = QSize(2 * kMargin + std::max(columnsWidth, headingWidth),
                         2 * kMargin + kTitleHeight + kCaptionHeight + static_cast<int>(rungs) * kRungHeight);
}

void SqueezePicture::paintPicture(QPainter& painter, QSize size) const {
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    painter.setPen(Qt::black);
    painter.setFont(heitiFont(kHeadingPixels));
    painter.drawText(QRect(0, kMargin, size.width(), kTitleHeight), Qt::AlignHCenter | Qt::AlignTop,
                     heading(report_));

    for (const Column& column : columns_) {
        painter.setFont(heitiFont(kCaptionPixels));
        painter.setPen(Qt::black);
        painter.drawText(QRect(column.left, kMargin + kTitleHeight, column.width, kCaptionHeight),
                         Qt::AlignHCenter | Qt::AlignTop,
                         captionOf(report_, *column.ladder, *column.drawing));
        paintLadder(painter, column);
    }
    painter.setFont(heitiFont(kLabelPixels));
    const double ascent = QFontMetricsF(heitiFont(kLabelPixels)).ascent();
    for (const Label& label : labels_) {
        painter.setPen(label.place == Label::Place::LineEnd ? kEndLabelColour : kBracketColour);
        painter.drawText(QPointF(label.rect.left(), label.rect.top() + ascent), label.text);
    }
}

void SqueezePicture::paintLadder(QPainter& painter, const Column& column) const {
    const std::vector<LinePlace>& lines = column.drawing->lines;
    const int top = kMargin + kTitleHeight + kCaptionHeight;
    const int lineLeft = column.lineLeft;
    const int lineRight = column.lineRight;
    const auto lineY = [&](std::size_t i) { return top + static_cast<int>(i) * kRungHeight + kLineDrop; };
    const auto place = [&](double fraction) { return placeOn(fraction, lineLeft, lineRight); };

    // Each bracket opens onto the whole of the next line: the zoom from one step to the next.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kZoomColour);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const QPolygonF zoom{QPointF(place(lines[i].low), lineY(i)), QPointF(place(lines[i].high), lineY(i)),
                             QPointF(lineRight, lineY(i + 1)), QPointF(lineLeft, lineY(i + 1))};
        painter.drawPolygon(zoom);
    }
    painter.setBrush(Qt::NoBrush);

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int y = lineY(i);
        painter.setPen(QPen(kLineColour, 1.5));
        painter.drawLine(QPointF(lineLeft, y), QPointF(lineRight, y));
        painter.drawLine(QPointF(lineLeft, y - 5), QPointF(lineLeft, y + 5));
        painter.drawLine(QPointF(lineRight, y - 5), QPointF(lineRight, y + 5));

        const double low = place(lines[i].low);
        const double high = place(lines[i].high);
        painter.setPen(QPen(kBracketColour, 6, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(low, y), QPointF(std::max(high, low + 1), y));
        painter.setPen(QPen(kBracketColour, 1.5));
        painter.drawLine(QPointF(low, y - 9), QPointF(low, y + 9));
        painter.drawLine(QPointF(high, y - 9), QPointF(high, y + 9));

        if (!std::isnan(lines[i].root)) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(kRootColour);
            painter.drawEllipse(QPointF(place(lines[i].root), y), 4, 4);
            painter.setBrush(Qt::NoBrush);
        }
    }
}

} // namespace vantrel
