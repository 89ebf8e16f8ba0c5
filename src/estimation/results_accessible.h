// What a screen reader gets of the results area: read-only, multi-line text, all of it, through
// Qt's accessible text interface. Offsets count UTF-16 code units of the lines joined by line
// feeds (ResultOffsets). Lines are the lines as shown, wrapped to the area's width, as in a
// plain text field; words, sentences and characters are found as Qt finds them in any text,
// looking only at the rows around the offset. No answer copies more of the text than it gives,
// so that a text of ten million lines is read as quickly as a short one.
#pragma once

#include <QAccessibleWidget>

#include <cstdint>

namespace vantrel {

class ResultsArea;

// Makes every ResultsArea answer a screen reader through AccessibleResults; once is enough.
void installAccessibleResults();

class AccessibleResults : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit AccessibleResults(ResultsArea* area);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    // The value is the rows in sight; the whole text is read through the text interface.
    QString text(QAccessible::Text kind) const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // The item before, at or after an offset.
    enum class Which { Before, At, After };

  private:
    // An item's offsets; -1 where there is none.
    struct Item {
        std::int64_t start = -1;
        std::int64_t end = -1;
    };

    ResultsArea& area() const;
    QString itemText(Item item, int* startOffset, int* endOffset) const;
    Item item(std::uint64_t offset, QAccessible::TextBoundaryType type, Which which) const;
    // A character, word or sentence, found by QTextBoundaryFinder in the rows around `offset`.
    Item foundItem(std::uint64_t offset, int finderType, Which which) const;
    // A line as shown with the line feed that ends it, or with `wholeRows` a row, which is the
    // part of a line between line feeds.
    Item lineItem(std::uint64_t offset, bool wholeRows) const;
    Item nextToLine(std::uint64_t offset, bool wholeRows, Which which) const;
};

} // namespace vantrel
