#include "estimation/squeeze_picture.h"

#include "estimation/squeeze_description.h"
#include "estimation/squeeze_estimation.h"
#include "ui/fonts.h"
#include "ui/qt_text.h"

#include <QFontMetrics>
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
constexpr int kColumnWidth = 420;
constexpr int kColumnGap = 24;
// Room at either end of a line for a label centred on its end.
constexpr int kLineInset = 48;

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

// A text whose left edge is at `x` when `align` is left, whose right edge is when it is right,
// and whose middle is when it is centred; always kept between `from` and `to`. A number too
// long for half that room (a bracket hundreds of places deep) keeps its first and its last
// digits, where the steps differ, around an ellipsis.
void drawLabel(QPainter& painter, const QString& fullText, double x, int baseline, Qt::Alignment align,
               int from, int to) {
    const QString text = painter.fontMetrics().elidedText(fullText, Qt::ElideMiddle, (to - from) / 2 - 4);
    const int width = painter.fontMetrics().horizontalAdvance(text);
    double left = x;
    if (align == Qt::AlignRight) left = x - width;
    if (align == Qt::AlignHCenter) left = x - width / 2.0;
    left = std::clamp(left, static_cast<double>(from), static_cast<double>(std::max(from, to - width)));
    painter.drawText(QPointF(left, baseline), text);
}

} // namespace

SqueezePicture::SqueezePicture(QWidget* parent) : PictureView(parent) {
    setObjectName(QStringLiteral("ladders"));
    setAccessibleName(QStringLiteral("图示"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SqueezePicture::setReport(SqueezeReport report) {
    report_ = std::move(report);
    // Worked out once: a deep ladder's exact positions cost more than a paint should.
    drawings_.clear();
    for (const SqueezeLadder& ladder : report_.ladders)
        drawings_.push_back(drawLadder(ladder, report_.indexText, report_.radicandText));
    setFixedSize(naturalSize());
    update();
    descriptionChanged();
}

QString SqueezePicture::description() const {
    return report_.ladders.empty() ? QString() : qt(squeezeDescription(report_, drawings_));
}

QSize SqueezePicture::naturalSize() const {
    const int columns = std::max<int>(1, static_cast<int>(report_.ladders.size()));
    std::size_t rungs = 0;
    for (const SqueezeLadder& ladder : report_.ladders)
        rungs = std::max(rungs, ladder.rungs.size());
    return {2 * kMargin + columns * kColumnWidth + (columns - 1) * kColumnGap,
            2 * kMargin + kTitleHeight + kCaptionHeight + static_cast<int>(rungs) * kRungHeight};
}

void SqueezePicture::paintPicture(QPainter& painter, QSize size) const {
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    painter.setPen(Qt::black);
    painter.setFont(heitiFont(18));
    const QString heading = qt("x^" + report_.indexText + "=" + report_.radicandText);
    painter.drawText(QRect(0, kMargin, size.width(), kTitleHeight), Qt::AlignHCenter | Qt::AlignTop, heading);

    int left = kMargin;
    for (const SqueezeLadder* ladder : drawnOrder(report_)) {
        painter.setFont(heitiFont(14));
        painter.setPen(Qt::black);
        painter.drawText(QRect(left, kMargin + kTitleHeight, kColumnWidth, kCaptionHeight),
                         Qt::AlignHCenter | Qt::AlignTop, captionOf(report_, *ladder, drawingOf(*ladder)));
        paintLadder(painter, drawingOf(*ladder), left, kMargin + kTitleHeight + kCaptionHeight);
        left += kColumnWidth + kColumnGap;
    }
}

const LadderDrawing& SqueezePicture::drawingOf(const SqueezeLadder& ladder) const {
    return drawings_[static_cast<std::size_t>(&ladder - report_.ladders.data())];
}

void SqueezePicture::paintLadder(QPainter& painter, const LadderDrawing& drawing, int left, int top) const {
    const int lineLeft = left + kLineInset;
    const int lineRight = left + kColumnWidth - kLineInset;
    const auto lineY = [&](std::size_t i) { return top + static_cast<int>(i) * kRungHeight + kLineDrop; };
    const auto place = [&](double fraction) { return lineLeft + fraction * (lineRight - lineLeft); };

    // Each bracket opens onto the whole of the next line: the zoom from one step to the next.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kZoomColour);
    for (std::size_t i = 0; i + 1 < drawing.lines.size(); ++i) {
        const LinePlace& line = drawing.lines[i];
        const QPolygonF zoom{QPointF(place(line.low), lineY(i)), QPointF(place(line.high), lineY(i)),
                             QPointF(lineRight, lineY(i + 1)), QPointF(lineLeft, lineY(i + 1))};
        painter.drawPolygon(zoom);
    }
    painter.setBrush(Qt::NoBrush);

    painter.setFont(heitiFont(12));
    const int ascent = painter.fontMetrics().ascent();
    for (std::size_t i = 0; i < drawing.lines.size(); ++i) {
        const LinePlace& line = drawing.lines[i];
        const int y = lineY(i);
        painter.setPen(QPen(kLineColour, 1.5));
        painter.drawLine(QPointF(lineLeft, y), QPointF(lineRight, y));
        painter.drawLine(QPointF(lineLeft, y - 5), QPointF(lineLeft, y + 5));
        painter.drawLine(QPointF(lineRight, y - 5), QPointF(lineRight, y + 5));
        // The line's ends are the bracket before it, in the report's words.
        if (i > 0) {
            painter.setPen(kEndLabelColour);
            drawLabel(painter, qt(line.fromText), lineLeft, y + 8 + ascent, Qt::AlignHCenter, left,
                      left + kColumnWidth);
            drawLabel(painter, qt(line.toText), lineRight, y + 8 + ascent, Qt::AlignHCenter, left,
                      left + kColumnWidth);
        }

        const double low = place(line.low);
        const double high = place(line.high);
        painter.setPen(QPen(kBracketColour, 6, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(low, y), QPointF(std::max(high, low + 1), y));
        painter.setPen(QPen(kBracketColour, 1.5));
        painter.drawLine(QPointF(low, y - 9), QPointF(low, y + 9));
        painter.drawLine(QPointF(high, y - 9), QPointF(high, y + 9));
        // Outwards from their ends, so that a narrow bracket's labels never overlap.
        drawLabel(painter, qt(line.lowText), low - 3, y - 12, Qt::AlignRight, left, left + kColumnWidth);
        drawLabel(painter, qt(line.highText), high + 3, y - 12, Qt::AlignLeft, left, left + kColumnWidth);

        if (!std::isnan(line.root)) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(kRootColour);
            painter.drawEllipse(QPointF(place(line.root), y), 4, 4);
            painter.setBrush(Qt::NoBrush);
        }
    }
}

} // namespace vantrel
