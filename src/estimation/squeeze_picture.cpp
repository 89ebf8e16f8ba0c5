#include "estimation/squeeze_picture.h"

#include "common/number_text.h"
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

QString captionOf(const SqueezeReport& report, const SqueezeLadder& ladder) {
    QString caption;
    if (report.ladders.size() > 1)
        caption = qt(ladder.side == LadderSide::Positive ? kPositiveHead : kNegativeHead);
    if (std::isfinite(ladder.root)) caption += QStringLiteral("x≈") + qt(formatNumber(ladder.root));
    return caption;
}

// The lower and the upper end of a rung, each with the report's text for it.
struct Ends {
    double low;
    double high;
    QString lowText;
    QString highText;
};

Ends endsOf(const Rung& rung) {
    if (rung.k <= rung.j) return {rung.k, rung.j, qt(rung.kText), qt(rung.jText)};
    return {rung.j, rung.k, qt(rung.jText), qt(rung.kText)};
}

// A text whose left edge is at `x` when `align` is left, whose right edge is when it is right,
// and whose middle is when it is centred; always kept between `from` and `to`.
void drawLabel(QPainter& painter, const QString& text, double x, int baseline, Qt::Alignment align, int from,
               int to) {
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
    setFixedSize(naturalSize());
    update();
    descriptionChanged();
}

QString SqueezePicture::description() const {
    return report_.ladders.empty() ? QString() : qt(squeezeDescription(report_));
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
                         Qt::AlignHCenter | Qt::AlignTop, captionOf(report_, *ladder));
        paintLadder(painter, *ladder, left, kMargin + kTitleHeight + kCaptionHeight);
        left += kColumnWidth + kColumnGap;
    }
}

void SqueezePicture::paintLadder(QPainter& painter, const SqueezeLadder& ladder, int left, int top) const {
    const std::vector<LineSpan> spans = ladderSpans(ladder);
    const int lineLeft = left + kLineInset;
    const int lineRight = left + kColumnWidth - kLineInset;
    const auto lineY = [&](std::size_t i) { return top + static_cast<int>(i) * kRungHeight + kLineDrop; };
    const auto place = [&](std::size_t i, double value) {
        const LineSpan& span = spans[i];
        return lineLeft + (value - span.from) / (span.to - span.from) * (lineRight - lineLeft);
    };

    // Each bracket opens onto the whole of the next line: the zoom from one step to the next.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kZoomColour);
    for (std::size_t i = 0; i + 1 < ladder.rungs.size(); ++i) {
        const Ends ends = endsOf(ladder.rungs[i]);
        const QPolygonF zoom{QPointF(place(i, ends.low), lineY(i)), QPointF(place(i, ends.high), lineY(i)),
                             QPointF(lineRight, lineY(i + 1)), QPointF(lineLeft, lineY(i + 1))};
        painter.drawPolygon(zoom);
    }
    painter.setBrush(Qt::NoBrush);

    painter.setFont(heitiFont(12));
    const int ascent = painter.fontMetrics().ascent();
    for (std::size_t i = 0; i < ladder.rungs.size(); ++i) {
        const int y = lineY(i);
        painter.setPen(QPen(kLineColour, 1.5));
        painter.drawLine(QPointF(lineLeft, y), QPointF(lineRight, y));
        painter.drawLine(QPointF(lineLeft, y - 5), QPointF(lineLeft, y + 5));
        painter.drawLine(QPointF(lineRight, y - 5), QPointF(lineRight, y + 5));
        // The line's ends are the bracket before it, in the report's words.
        if (i > 0) {
            const Ends before = endsOf(ladder.rungs[i - 1]);
            painter.setPen(kEndLabelColour);
            drawLabel(painter, before.lowText, lineLeft, y + 8 + ascent, Qt::AlignHCenter, left,
                      left + kColumnWidth);
            drawLabel(painter, before.highText, lineRight, y + 8 + ascent, Qt::AlignHCenter, left,
                      left + kColumnWidth);
        }

        const Ends ends = endsOf(ladder.rungs[i]);
        const double low = place(i, ends.low);
        const double high = place(i, ends.high);
        painter.setPen(QPen(kBracketColour, 6, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(low, y), QPointF(std::max(high, low + 1), y));
        painter.setPen(QPen(kBracketColour, 1.5));
        painter.drawLine(QPointF(low, y - 9), QPointF(low, y + 9));
        painter.drawLine(QPointF(high, y - 9), QPointF(high, y + 9));
        // Outwards from their ends, so that a narrow bracket's labels never overlap.
        drawLabel(painter, ends.lowText, low - 3, y - 12, Qt::AlignRight, left, left + kColumnWidth);
        drawLabel(painter, ends.highText, high + 3, y - 12, Qt::AlignLeft, left, left + kColumnWidth);

        const LineSpan& span = spans[i];
        if (std::isfinite(ladder.root) && ladder.root >= span.from && ladder.root <= span.to) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(kRootColour);
            painter.drawEllipse(QPointF(place(i, ladder.root), y), 4, 4);
            painter.setBrush(Qt::NoBrush);
        }
    }
}

} // namespace vantrel
