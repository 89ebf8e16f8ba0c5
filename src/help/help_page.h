// The help windows' pages: static text on white, a centred heading, and framed sections
// whose lines sit one below the other at a fixed pitch, in the fonts and inks of the design.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <initializer_list>

class QGroupBox;
class QLabel;
class QWidget;

namespace vantrel::help {

enum class Ink { Body, Maroon, Teal, Navy, Red, Purple, Blue };

QColor inkColor(Ink ink);

// One line of body text. A lead, when given, is set in bold `leadInk` and runs straight
// into the text on the same line.
struct Line {
    QString text;
    Ink ink = Ink::Body;
    bool bold = false;
    QString lead = {};
    Ink leadInk = Ink::Body;
};

// Shorthands for the kinds of line the pages use.
inline Line plain(const QString& text) {
    return {text};
}
inline Line inked(Ink ink, const QString& text) {
    return {text, ink};
}
inline Line boldInk(Ink ink, const QString& text) {
    return {text, ink, true};
}
inline Line led(Ink leadInk, const QString& lead, const QString& text) {
    return {text, Ink::Body, false, lead, leadInk};
}

// Vertical metrics shared by the pages, in client pixels. The pitch is the body font's
// line height; the manuals are tall and every pixel counts on a 768-line screen.
inline constexpr int kLinePitch = 17;
inline constexpr int kSectionGap = 3;

// Horizontal place of a column of sections.
struct Column {
    int left;
    int width;
};

// Paints the window white behind everything it holds.
void makeWhite(QWidget* window);

// The page heading, "黑体" 16 px, centred across `width`.
QLabel* heading(QWidget* page, const QString& text, int top, int width);

// One line as a label at (left, top), `width` wide.
QLabel* lineLabel(QWidget* parent, const Line& line, int left, int top, int width);

// Lines one below the other without a frame; returns the bottom edge.
int placeLines(QWidget* page, std::initializer_list<Line> lines, Column column, int top);

// A framed section with its caption (bold, in `captionInk`) and its lines; an empty caption
// gives a plain frame.
QGroupBox* placeSection(QWidget* page, const QString& caption, std::initializer_list<Line> lines,
                        Column column, int top, Ink captionInk = Ink::Body);

// The height placeSection gives a section of `lineCount` lines.
int sectionHeight(bool hasCaption, int lineCount);

// Where the next section starts below `widget`.
int nextTop(const QWidget* widget);

// Where the n-th line (from 0) of a section sits inside its frame.
QRect lineRect(const QGroupBox* frame, int index);

} // namespace vantrel::help
