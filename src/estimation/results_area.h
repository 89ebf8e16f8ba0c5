// The estimation window's results text: the logical lines that are saved, shown read-only and
// wrapped to the area's width for display only. Only the rows in sight are laid out and
// drawn, so that a text of millions of lines or hundreds of megabytes costs little more than
// its bytes, and taking it in, scrolling and resizing do not depend on its length.
#pragma once

#include "estimation/result_rows.h"
#include "estimation/result_text.h"

#include <QAbstractScrollArea>

#include <cstddef>
#include <memory>

class QMenu;
class QTextLayout;

namespace vantrel {

class ResultsArea : public QAbstractScrollArea {
    Q_OBJECT
  public:
    explicit ResultsArea(QWidget* parent);
    ~ResultsArea() override;

    // The lines as they are saved; wrapping for display never splits one. A report heading
    // holds its own line feed and so shows as the heading and an empty row.
    const ResultText& lines() const { return lines_; }

    // Adds the lines and shows them from their beginning, as far as the scroll range allows.
    void appendLines(ResultText lines);
    void replaceLines(ResultText lines);
    void clearLines();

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

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

  private:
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
    ResultText::Place placeOf(Spot spot) const;
    bool hasSelection() const { return !(anchor_ == caret_); }
    void dropSelection();

    ResultText lines_;
    ResultRows rows_;
    ViewLine top_;
    // The last view line that may stand at the top: from it the text's end fills the area.
    ViewLine lastTop_;
    // Set while the area moves its own scroll bar, so that the move does not reset top_.
    bool movingBar_ = false;
    Spot anchor_;
    Spot caret_;
    int wheelRest_ = 0;
};

} // namespace vantrel
