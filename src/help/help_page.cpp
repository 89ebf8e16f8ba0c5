/*
 * Builds the labels and frames of the help pages at fixed pixel positions, without layouts.
 * placeSection sizes a frame from its line count, then has lineRect give the box of each line and
 * lineLabel fill it; nextTop reads the placed frame's geometry so that a page can stack another
 * below. Each widget made here belongs to the parent passed in.
 */
#include "help/help_page.h"

#include "ui/fonts.h"

#include <QGroupBox>
#include <QLabel>

namespace vantrel::help {
namespace {

constexpr int kCaptionBand = 24; // from a frame's top edge to its first line
constexpr int kPlainBand = 8;    // the same for a frame without caption
constexpr int kBottomPad = 5;
constexpr int kTextIndent = 10;

// Body text states its weight: a label inside a bold-captioned frame would otherwise
// inherit the bold.
const QFont& bodyFont(bool bold) {
    // Both fonts are built on the first call and then shared by all labels and frames.
    static const QFont regular = [] {
        QFont font = songtiFont(12);
        font.setWeight(QFont::Normal);
        return font;
    }();
    static const QFont heavy = [] {
        QFont font = songtiFont(12);
        font.setWeight(QFont::Bold);
        return font;
    }();
    return bold ? heavy : regular;
}

void setInk(QWidget* widget, Ink ink) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, inkColor(ink));
    palette.setColor(QPalette::Text, inkColor(ink));
    widget->setPalette(palette);
}

// Both texts are escaped, so a "<" in them shows as itself. All three values go in through one arg
// call, so a "%1" inside a text is not taken for a placeholder.
QString richLine(const Line& line) {
    return QStringLiteral("<span style=\"color:%1;font-weight:bold\">%2</span>%3")
        .arg(inkColor(line.leadInk).name(), line.lead.toHtmlEscaped(), line.text.toHtmlEscaped());
}

} // namespace

QColor inkColor(Ink ink) {
    switch (ink) {
    case Ink::Maroon:
        return QColor(0x80, 0x00, 0x00);
    case Ink::Teal:
        return QColor(0x00, 0x80, 0x80);
    case Ink::Navy:
        return QColor(0x00, 0x00, 0x80);
    case Ink::Red:
        return QColor(0xFF, 0x00, 0x00);
    case Ink::Purple:
        return QColor(0x80, 0x00, 0x80);
    case Ink::Blue:
        return QColor(0x00, 0x00, 0xFF);
    // Body has no colour of its own and leaves the switch for the black below.
    case Ink::Body:
        break;
    }
    return QColor(Qt::black);
}

void makeWhite(QWidget* window) {
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, Qt::white);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

QLabel* heading(QWidget* page, const QString& text, int top, int width) {
    auto* label = new QLabel(page);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(heitiFont(16));
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(0, top, width, 24);
    return label;
}

QLabel* lineLabel(QWidget* parent, const Line& line, int left, int top, int width) {
    auto* label = new QLabel(parent);
    label->setFont(bodyFont(line.bold));
    // The ink is set for body text too: a label inside a section would otherwise inherit the
    // caption's ink from its frame.
    setInk(label, line.ink);
    if (line.lead.isEmpty()) {
        label->setTextFormat(Qt::PlainText);
        label->setText(line.text);
    } else {
        label->setTextFormat(Qt::RichText);
        label->setText(richLine(line));
        // A screen reader reads the words, not the markup.
        label->setAccessibleName(line.lead + line.text);
    }
    label->setGeometry(left, top, width, kLinePitch);
    return label;
}

int placeLines(QWidget* page, std::initializer_list<Line> lines, Column column, int top) {
    for (const Line& line : lines) {
        lineLabel(page, line, column.left, top, column.width);
        top += kLinePitch;
    }
    return top;
}

int sectionHeight(bool hasCaption, int lineCount) {
    // A captioned section of three lines is 24 + 3 × 17 + 5 = 80 high. The bands and pitch are
    // those lineRect uses, so the two have to change together.
    return (hasCaption ? kCaptionBand : kPlainBand) + lineCount * kLinePitch + kBottomPad;
}

QGroupBox* placeSection(QWidget* page, const QString& caption, std::initializer_list<Line> lines,
                        Column column, int top, Ink captionInk) {
    auto* frame = new QGroupBox(caption, page);
    frame->setFont(bodyFont(true));
    setInk(frame, captionInk);
    if (caption.isEmpty()) frame->setAccessibleName(QStringLiteral("附注"));
    const int height = sectionHeight(!caption.isEmpty(), int(lines.size()));
    // The geometry comes before the lines, because lineRect takes their width from the frame.
    frame->setGeometry(column.left, top, column.width, height);
    int index = 0;
    for (const Line& line : lines) {
        const QRect place = lineRect(frame, index++);
        lineLabel(frame, line, place.left(), place.top(), place.width());
    }
    return frame;
}

int nextTop(const QWidget* widget) {
    // Reads the widget's current geometry, so it has to be placed first: a frame at 50 that is 80
    // high gives 133.
    return widget->y() + widget->height() + kSectionGap;
}

QRect lineRect(const QGroupBox* frame, int index) {
    const int band = frame->title().isEmpty() ? kPlainBand : kCaptionBand;
    return QRect(kTextIndent, band + index * kLinePitch, frame->width() - 2 * kTextIndent, kLinePitch);
}

} // namespace vantrel::help
