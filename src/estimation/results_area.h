// The estimation window's results text: the logical lines that are saved, shown read-only and
// wrapped to the area's width for display only. The text is the window's (EstimationResults):
// the area shows it, follows its changes and keeps only what showing it needs. Only the rows
// in sight are laid out and drawn, so that a text of millions of lines or hundreds of
// megabytes costs little more than its bytes, and taking it in, scrolling and resizing do
// not depend on its length.
// The keys move a caret through it, as through a read-only text field, and a screen reader
// reads all of it, line by line or word by word, through AccessibleResults
// (results_accessible.cpp), which is told of every change, caret move and selection.
#pragma once

#include "estimation/estimation_results.h"
#include "estimation/result_offsets.h"
#include "estimation/result_rows.h"
#include "estimation/result_text.h"

#include <QAbstractScrollArea>

#include <cstddef>
#include <memory>
#include <optional>

class QMenu;
class QTextLayout;

namespace vantrel {

class ResultsArea : public QAbstractScrollArea, private EstimationResults::Watcher {
    Q_OBJECT
  public:
    // Shows the lines of `results`, which must outlive the area, and watches them. Wrapping
    // for display never splits a line. A report heading holds its own line feed and so shows
    // as the heading and an empty row.
    ResultsArea(const EstimationResults& results, QWidget* parent);
    ~ResultsArea() override;

    // What is shown: a row for each line, and one more for each line feed in a line.
    std::size_t rowCount() const { return rows_.size(); }
    QString rowText(std::size_t row) const;
    // The row at the top of the area.
    std::size_t topRow() const { return top_.row; }
    // The rows at least partly in sight, joined by line feeds.
    QString textInSight() const;
    // The line shown at `at` (viewport pixels); below the text, the last line.
    std::size_t lineAt(QPoint at) const;
    // Scrolls as little as needed to show the start of row `row`, and gives where its first
    // line then stands in viewport pixels.
    QRect showRow(std::size_t row);

    QString selectedText() const;
    void selectAll();
    // Puts the selected text on the clipboard.
    void copy() const;
    // The items the area offers on a right click: 复制 and 全选, as a read-only text field has.
    std::unique_ptr<QMenu> createContextMenu();
    // Where the caret stands, in viewport pixels; a context menu opened from the keyboard
    // opens there, and 图示 pictures the report at the caret.
    QRect caretRect() const;

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

  private:
    friend class AccessibleResults;

    // Added lines show from their beginning, as far as the scroll range allows; the caret goes
    // to their beginning, so that a screen reader entering the area reads them first.
    void linesAppended(std::size_t firstNewLine) override;
    void textReplacing() override;
    void textReplaced() override;

    // A visual line: a line of the wrapped layout of a row.
    struct ViewLine {
        std::size_t row = 0;
        int line = 0;
    };
    // A place in the shown text: a row and a UTF-16 position in its text.
    struct Spot {
        std::size_t row = 0;
        int column = 0;
        friend bool operator<(Spot a, Spot b) { return a.row != b.row ? a.row < b.row : a.column < b.column; }
        friend bool operator==(Spot a, Spot b) { return a.row == b.row && a.column == b.column; }
    };

    std::unique_ptr<QTextLayout> layOut(std::size_t row) const;
    int lineCountOf(std::size_t row) const;
    // Where the top row, laid out as `topRow`, begins in viewport pixels: above the area when
    // the area shows it from one of its later lines.
    qreal firstRowTop(const QTextLayout& topRow) const;
    // The view line `by` visual lines from `from`, held within the scroll range.
    ViewLine moved(ViewLine from, long long by) const;
    bool isBefore(ViewLine a, ViewLine b) const { return a.row != b.row ? a.row < b.row : a.line < b.line; }
    int visibleLineCount() const;
    void scrollToLine(ViewLine top);
    void updateScrollRange();
    // The spot under `at`, in viewport pixels.
    Spot spotAt(QPoint at) const;
    // Where `spot` stands in viewport pixels: the caret's place, or with `columns` the width of
    // the characters from it; null when its row is out of sight.
    QRect spotRect(Spot spot, int columns) const;
    ResultText::Place placeOf(Spot spot) const;
    Spot spotOf(ResultText::Place place) const;
    bool hasSelection() const { return !(anchor_ == caret_); }
    void dropSelection();
    // Moves the caret, and the selection's other end, and tells a screen reader.
    void placeCaret(Spot anchor, Spot caret);
    void ensureCaretVisible();
    // The view line the caret stands on.
    ViewLine caretLine() const;

    // ---- the caret's moves by key (results_keys.cpp) ----
    enum class CaretMove {
        PreviousCharacter,
        NextCharacter,
        PreviousWord,
        NextWord,
        PreviousLine,
        NextLine,
        LineStart,
        LineEnd,
        TextStart,
        TextEnd,
        PreviousPage,
        NextPage
    };
    bool moveCaretByKey(const QKeyEvent& event);
    Spot movedCaret(Spot from, CaretMove move);
    Spot besideRow(Spot from, bool forward) const;
    Spot lineAbove(Spot from, bool down);
    // True when a line feed stands between row `row` and the next: false at the text's end
    // and where a long line is cut into rows.
    bool lineFeedAfter(std::size_t row) const;

    // ---- the text as a screen reader counts it (results_accessible.cpp) ----
    // Offsets into the lines joined by line feeds, in UTF-16 code units.
    const ResultOffsets& offsets() const;
    std::uint64_t characterCount() const;
    // What characterCount() gave before line `line` and those after it came.
    std::uint64_t characterCountBefore(std::size_t line) const;
    std::uint64_t offsetOf(Spot spot) const;
    Spot spotAtOffset(std::uint64_t offset) const;
    QString textBetween(std::uint64_t from, std::uint64_t to) const;
    // The text from `from` up to `to` as an event gives it to a screen reader: its beginning
    // only, when it is longer than anyone listens to.
    QString announced(std::uint64_t from, std::uint64_t to) const;
    // Tells a screen reader that `removed` at `at` became `inserted`.
    void announceChange(std::uint64_t at, const QString& removed, const QString& inserted);
    void announceCaret(Spot oldAnchor, Spot oldCaret);

    const EstimationResults& results_;
    const ResultText& lines_;
    ResultRows rows_;
    // Counted the first time a screen reader asks, so that nobody else pays for them.
    mutable ResultOffsets offsets_;
    ViewLine top_;
    // The last view line that may stand at the top: from it the text's end fills the area.
    ViewLine lastTop_;
    // Set while the area moves its own scroll bar, so that the move does not reset top_.
    bool movingBar_ = false;
    Spot anchor_;
    Spot caret_;
    // Where the caret stood across the area before a move up or down, so that a run of such
    // moves keeps to its column; negative when the last move was another.
    qreal caretX_ = -1;
    int wheelRest_ = 0;
    // While the text is being replaced and a screen reader listens: what it will hear went.
    std::optional<QString> replacedText_;
};

} // namespace vantrel
