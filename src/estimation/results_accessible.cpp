/*
 * Gives Qt's accessibility layer the results text as one run of UTF-16 offsets, and tells it when
 * text, caret or selection change. A factory wraps a results area in an AccessibleResults, which
 * keeps no text of its own: its answers come from the area's lines, rows, anchor and caret. An
 * asked offset is made non-negative, turned into a place or a row and column, and the answer is
 * turned back into offsets clamped to int. Words, sentences and characters are searched for in a
 * window of rows that widens until the item lies inside it, while lines come from the row's
 * layout. The count behind the offsets is brought up to date on each use, so no caller has to
 * prepare it.
 */
#include "estimation/results_accessible.h"

#include "estimation/results_area.h"

#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <climits>

namespace vantrel {
namespace {

// An event gives a screen reader at most this much of the text that came or went: more than
// anyone listens to, little enough to pass in one message.
constexpr std::uint64_t kAnnouncedUnits = 1 << 20;
// How far around an offset a word or a sentence is looked for, in code units; Qt would look
// through a whole text of nothing but punctuation and empty lines.
constexpr std::uint64_t kMaxSearchUnits = 1 << 20;

// Offsets are 64 bits wide here but int in Qt's interface. A larger one stays at INT_MAX instead
// of wrapping to a negative number, which would read as "none": 3,000,000,000 becomes
// 2,147,483,647.
int clampedInt(std::uint64_t value) {
    return static_cast<int>(std::min<std::uint64_t>(value, INT_MAX));
}

// Negative offsets become 0 before the cast; cast as it is, -5 would turn into a huge number and
// land at the text's end.
std::uint64_t offsetFrom(int offset) {
    return static_cast<std::uint64_t>(std::max(offset, 0));
}

// Screen readers ask with -1 for the text's end and -2 for the caret (IAccessible2's rule).
std::uint64_t askedOffset(const QAccessibleTextInterface& text, int offset) {
    if (offset == -1) return offsetFrom(text.characterCount());
    if (offset == -2) return offsetFrom(text.cursorPosition());
    return offsetFrom(offset);
}

// Returning null for other classes leaves them to the other factories Qt asks. The cast relies on
// the class name having matched, so the name must be tested first.
QAccessibleInterface* accessibleResultsFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(ResultsArea::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new AccessibleResults(static_cast<ResultsArea*>(object));
    return nullptr;
}

// A character, word or sentence of `text` as Qt's default text interface finds it in a whole
// text (QAccessibleTextInterface::textAtOffset and its neighbours, whose answers screen
// readers know), with -1 for "none"; and whether the search reached an end of `text`, beyond
// which it would have gone on in a longer text.
struct Found {
    // Both positions count from the start of the searched piece, not of the whole results text;
    // foundItem shifts them.
    qsizetype start;
    qsizetype end;
    bool reachesStart = false;
    bool reachesEnd = false;
};

using Which = AccessibleResults::Which;

// Only boundaries that start or end an item count, so whatever lies between two words is an item
// too. In "ab, cd" the word boundaries are 0, 2, 3, 4 and 6, but 3, between the comma and the
// space, is no edge. At offset 3 the search goes back to 2 and on to 4, giving {2, 4}; at offset 5
// it gives {4, 6} with reachesEnd set, as the word might go on in a longer text.
Found findItem(QTextBoundaryFinder::BoundaryType type, const QString& text, qsizetype at, Which which) {
    const qsizetype length = text.size();
    QTextBoundaryFinder finder(type, text);
    const auto atItemEdge = [&finder] {
        return (finder.boundaryReasons() &
                (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem)) != 0;
    };
    // Back to the nearest edge of an item at or before the position, or to the text's start.
    const auto backToEdge = [&] {
        for (;;) {
            if (atItemEdge()) return finder.position();
            // Zero is the text's start and -1 means there was no boundary left; both stop the
            // search at 0, whether or not an item begins there.
            if (finder.toPreviousBoundary() <= 0) return qsizetype(0);
        }
    };
    finder.setPosition(at);
    switch (which) {
    case Which::Before: {
        if (at <= 0) return {-1, -1, true};
        const qsizetype end = backToEdge();
        // Qt's own answer when no item ends between the text's start and the offset.
        if (end == 0) return {-1, 0, true};
        // Stays 0 when no earlier edge turns up, which also reports that the start was reached. In
        // "ab, cd" with offset 5, the end is 4 and the next edge back is 2, so the item before is
        // {2, 4}.
        qsizetype start = 0;
        while (finder.toPreviousBoundary() > 0) {
            if (atItemEdge()) {
                start = finder.position();
                break;
            }
        }
        return {start, end, start == 0};
    }
    case Which::After: {
        if (at >= length) return {-1, -1, false, true};
        // On to an edge, or to the text's end; -1 past it.
        const auto onToEdge = [&] {
            for (;;) {
                const qsizetype next = finder.toNextBoundary();
                // A negative result must end the loop as well, since the finder has then run out
                // of boundaries and would give no edge again.
                if (atItemEdge() || next < 0 || next >= length) return next;
            }
        };
        const qsizetype start = onToEdge();
        const qsizetype end = start < 0 || start >= length ? -1 : onToEdge();
        // An item that ends exactly at the text's end counts as reaching it, because more text
        // could lengthen the item.
        const bool reachesEnd = start >= length || end < 0 || end >= length;
        if (start < 0 || end < 0 || start == end) return {-1, -1, false, reachesEnd};
        return {start, end, false, reachesEnd};
    }
    case Which::At:
        break;
    }
    // Qt finds no character at the text's end, and would search on forever for a word or a
    // sentence there.
    if (at >= length) return {-1, -1, false, true};
    const qsizetype start = backToEdge();
    // The search back can leave the finder in front of the text's first position, from where it
    // would not go forward; setting it to the start found makes the next loop begin there.
    finder.setPosition(start);
    qsizetype end = length;
    for (qsizetype next = finder.toNextBoundary(); next >= 0 && next < length;
         next = finder.toNextBoundary()) {
        if (atItemEdge()) {
            end = next;
            break;
        }
    }
    // A start at 0 is reported even when it is a real edge. That costs at most a wider search,
    // while missing it could cut an item short.
    return {start, end, start == 0, end == length};
}

} // namespace

void installAccessibleResults() {
    // The static's initializer runs on the first call only, so further calls do not install the
    // factory again.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleResultsFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

// ---- the results area's text as offsets --------------------------------------------------------

const ResultOffsets& ResultsArea::offsets() const {
    // Counts only the lines added since the last use. This holds as long as earlier lines stay as
    // they were; a change to them needs the counts cleared first.
    offsets_.extend(lines_);
    return offsets_;
}

std::uint64_t ResultsArea::characterCount() const {
    return offsets().size(lines_);
}

std::uint64_t ResultsArea::characterCountBefore(std::size_t line) const {
    // Up to the line feed that ends the line before, which is counted as the start of `line`.
    return line == 0 ? 0 : offsets().offsetOf(lines_, {line, 0}) - 1;
}

std::uint64_t ResultsArea::offsetOf(Spot spot) const {
    return offsets().offsetOf(lines_, placeOf(spot));
}

ResultsArea::Spot ResultsArea::spotAtOffset(std::uint64_t offset) const {
    return spotOf(offsets().placeAt(lines_, offset));
}

// The offsets become line and byte places, the UTF-8 between them is copied, and only that is
// converted. Places fall between characters, so the conversion never sees half of one; an offset
// inside a surrogate pair therefore moves back to that character's start.
QString ResultsArea::textBetween(std::uint64_t from, std::uint64_t to) const {
    if (to <= from) return {};
    const std::string text = lines_.between(offsets().placeAt(lines_, from), offsets().placeAt(lines_, to));
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A change from 10 to 2,000,010 is cut to end at 1,048,586, 2^20 units after its start.
QString ResultsArea::announced(std::uint64_t from, std::uint64_t to) const {
    return textBetween(from, std::min(to, from + kAnnouncedUnits));
}

// Text replaced by other text goes out as one update event, so that a reader does not hear a
// removal and an insertion as two changes. When both strings are empty nothing is sent.
void ResultsArea::announceChange(std::uint64_t at, const QString& removed, const QString& inserted) {
    const int position = clampedInt(at);
    if (removed.isEmpty() && inserted.isEmpty()) return;
    if (removed.isEmpty()) {
        QAccessibleTextInsertEvent event(this, position, inserted);
        QAccessible::updateAccessibility(&event);
    } else if (inserted.isEmpty()) {
        QAccessibleTextRemoveEvent event(this, position, removed);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextUpdateEvent event(this, position, removed, inserted);
        QAccessible::updateAccessibility(&event);
    }
}

// To be called after anchor_ and caret_ have changed, with their earlier values, since the offsets
// sent are read from the members.
void ResultsArea::announceCaret(Spot oldAnchor, Spot oldCaret) {
    if (!(oldCaret == caret_)) {
        QAccessibleTextCursorEvent event(this, clampedInt(offsetOf(caret_)));
        QAccessible::updateAccessibility(&event);
    }
    const bool hadSelection = !(oldAnchor == oldCaret);
    // Losing a selection is announced too, with equal ends. When a selection from 3 to 8 is
    // dropped with the caret left at 8, no caret event goes out but a selection event of 8 to 8
    // does.
    if ((hadSelection || hasSelection()) && !(oldAnchor == anchor_ && oldCaret == caret_)) {
        const int from = clampedInt(offsetOf(std::min(anchor_, caret_)));
        const int to = clampedInt(offsetOf(std::max(anchor_, caret_)));
        QAccessibleTextSelectionEvent event(this, from, to);
        QAccessible::updateAccessibility(&event);
    }
}

// ---- the accessible interface ----------------------------------------------------------------

AccessibleResults::AccessibleResults(ResultsArea* area)
    : QAccessibleWidget(area, QAccessible::EditableText) {}

// The constructor accepts nothing but a ResultsArea, which is what makes this cast valid.
ResultsArea& AccessibleResults::area() const {
    return *static_cast<ResultsArea*>(widget());
}

void* AccessibleResults::interface_cast(QAccessible::InterfaceType type) {
    // Qt reaches the text functions only through this answer; without it the area would be
    // presented as a plain widget with no text to read.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State AccessibleResults::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // The role given in the constructor is editable text, so this flag is what tells a reader that
    // the text cannot be typed into.
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

QString AccessibleResults::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value) return area().textInSight();
    return QAccessibleWidget::text(kind);
}

void AccessibleResults::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    const ResultsArea& results = area();
    // There is at most one selection, number 0; for another number, or with nothing selected, both
    // offsets stay 0. The ends are put in order below because the caret may stand before the
    // anchor.
    if (selectionIndex != 0 || !results.hasSelection()) return;
    *startOffset = clampedInt(results.offsetOf(std::min(results.anchor_, results.caret_)));
    *endOffset = clampedInt(results.offsetOf(std::max(results.anchor_, results.caret_)));
}

int AccessibleResults::selectionCount() const {
    return area().hasSelection() ? 1 : 0;
}

void AccessibleResults::addSelection(int startOffset, int endOffset) {
    // The area holds a single selection, so adding one replaces the one there.
    setSelection(0, startOffset, endOffset);
}

void AccessibleResults::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) area().dropSelection();
}

void AccessibleResults::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0) return;
    ResultsArea& results = area();
    // Offsets out of range are not refused: a negative one becomes the text's start and one past
    // the end becomes its end.
    results.placeCaret(results.spotAtOffset(offsetFrom(startOffset)),
                       results.spotAtOffset(offsetFrom(endOffset)));
    results.ensureCaretVisible();
}

int AccessibleResults::cursorPosition() const {
    return clampedInt(area().offsetOf(area().caret_));
}

void AccessibleResults::setCursorPosition(int position) {
    ResultsArea& results = area();
    const ResultsArea::Spot at = results.spotAtOffset(offsetFrom(position));
    results.caretX_ = -1;
    // Anchor and caret at the same spot leave nothing selected.
    results.placeCaret(at, at);
    results.ensureCaretVisible();
}

QString AccessibleResults::text(int startOffset, int endOffset) const {
    return area().textBetween(offsetFrom(startOffset), offsetFrom(endOffset));
}

int AccessibleResults::characterCount() const {
    return clampedInt(area().characterCount());
}

QString AccessibleResults::itemText(Item item, int* startOffset, int* endOffset) const {
    // Keeps -1 as "none", where clamping it like other offsets would make it a real position.
    const auto clamped = [](std::int64_t offset) {
        return offset < 0 ? -1 : clampedInt(static_cast<std::uint64_t>(offset));
    };
    *startOffset = clamped(item.start);
    *endOffset = clamped(item.end);
    // The offsets are already set by now, so a half-found item such as {-1, 0} still reports both
    // numbers along with an empty text.
    if (item.start < 0 || item.end <= item.start) return {};
    return area().textBetween(static_cast<std::uint64_t>(item.start), static_cast<std::uint64_t>(item.end));
}

QString AccessibleResults::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
    return itemText(item(askedOffset(*this, offset), boundaryType, Which::Before), startOffset, endOffset);
}

QString AccessibleResults::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int* startOffset, int* endOffset) const {
    return itemText(item(askedOffset(*this, offset), boundaryType, Which::After), startOffset, endOffset);
}

QString AccessibleResults::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const {
    return itemText(item(askedOffset(*this, offset), boundaryType, Which::At), startOffset, endOffset);
}

AccessibleResults::Item AccessibleResults::item(std::uint64_t offset, QAccessible::TextBoundaryType type,
                                                Which which) const {
    const std::uint64_t count = area().characterCount();
    // An offset equal to the count is let through, since the caret can stand after the last
    // character. Returning here for an empty text also keeps the functions below from working with
    // no rows.
    if (count == 0 || offset > count) return {};
    switch (type) {
    case QAccessible::CharBoundary:
        return foundItem(offset, QTextBoundaryFinder::Grapheme, which);
    case QAccessible::WordBoundary:
        return foundItem(offset, QTextBoundaryFinder::Word, which);
    case QAccessible::SentenceBoundary:
        return foundItem(offset, QTextBoundaryFinder::Sentence, which);
    case QAccessible::LineBoundary:
        return nextToLine(offset, false, which);
    case QAccessible::ParagraphBoundary:
        return nextToLine(offset, true, which);
    case QAccessible::NoBoundary:
        break;
    }
    // The whole text is one item: nothing stands before or after it.
    if (which != Which::At) return {};
    return {0, static_cast<std::int64_t>(count)};
}

// Searches the offset's row and one row on each side, then takes four times as many rows on a side
// where the item touched the window's edge. For row 20 that is rows 19 to 21, then 16 to 21 if the
// start was reached, then 4 to 21. One side grows in each turn, the start first.
AccessibleResults::Item AccessibleResults::foundItem(std::uint64_t offset, int finderType,
                                                     Which which) const {
    const ResultsArea& results = area();
    const std::uint64_t count = results.characterCount();
    const std::size_t row = results.spotAtOffset(offset).row;
    // Needs at least one row, or the subtraction would wrap around; item() has already turned away
    // a text without characters.
    const std::size_t lastRow = results.rows_.size() - 1;
    // The rows around the offset, more of them on a side where the item may reach further.
    std::size_t before = 1;
    std::size_t after = 1;
    for (;;) {
        const std::size_t first = row > before ? row - before : 0;
        const std::size_t last = std::min(row + after, lastRow);
        const std::uint64_t from = results.offsetOf({first, 0});
        // The window ends before the line feed of its last row. The offset's own line feed is
        // still inside, because the row after it is part of the window.
        const std::uint64_t to = results.offsetOf({last, static_cast<int>(results.rowText(last).size())});
        const Found found =
            findItem(static_cast<QTextBoundaryFinder::BoundaryType>(finderType),
                     results.textBetween(from, to), static_cast<qsizetype>(offset - from), which);
        // Tests the window just searched, so the last one may exceed the limit; after that the
        // item is given as far as it was found.
        const bool mayGrow = to - from < kMaxSearchUnits;
        // The tests against 0 and the full count stop the widening at the real ends of the text,
        // where reaching the edge is final and more rows would change nothing.
        if (mayGrow && found.reachesStart && from > 0) {
            before *= 4;
        } else if (mayGrow && found.reachesEnd && to < count) {
            after *= 4;
        } else {
            // From position in the window to offset in the whole text: with the window starting at
            // 500, an item at 12 to 17 becomes 512 to 517, while -1 stays -1.
            const auto shifted = [from](qsizetype at) {
                return at < 0 ? std::int64_t{-1} : static_cast<std::int64_t>(from) + at;
            };
            return {shifted(found.start), shifted(found.end)};
        }
    }
}

// For a row starting at offset 100 with 25 units, wrapped into lines of 10, 10 and 5, column 12
// gives {110, 120}. Column 22 gives {120, 125}, or {120, 126} when a line feed follows the row.
// With wholeRows the wrapping is ignored and the item starts at 100.
AccessibleResults::Item AccessibleResults::lineItem(std::uint64_t offset, bool wholeRows) const {
    const ResultsArea& results = area();
    const ResultsArea::Spot at = results.spotAtOffset(offset);
    const auto rowStart = static_cast<std::int64_t>(results.offsetOf({at.row, 0}));
    const auto layout = results.layOut(at.row);
    const auto rowLength = static_cast<std::int64_t>(layout->text().size());
    Item line{rowStart, rowStart + rowLength};
    if (!wholeRows) {
        const QTextLine shown = layout->lineForTextPosition(at.column);
        line.start = rowStart + shown.textStart();
        // The last wrapped line keeps the row's end set above, which the test for the line feed
        // below compares against.
        if (shown.lineNumber() + 1 < layout->lineCount()) line.end = line.start + shown.textLength();
    }
    // The last line of a row takes the line feed after it, as lines do for a screen reader.
    if (line.end == rowStart + rowLength && results.lineFeedAfter(at.row)) ++line.end;
    return line;
}

// Finds a neighbour by asking for the line one unit outside this one. In "ab" and "cd", offset 4
// lies in {3, 5}; offset 2, the line feed, belongs to the line before, {0, 3}, and from there end
// 3 leads back to {3, 5}.
AccessibleResults::Item AccessibleResults::nextToLine(std::uint64_t offset, bool wholeRows,
                                                      Which which) const {
    const Item here = lineItem(offset, wholeRows);
    switch (which) {
    case Which::At:
        return here;
    case Which::Before:
        // The test for 0 comes first, as there is no offset before it to look at.
        return here.start == 0 ? Item{} : lineItem(static_cast<std::uint64_t>(here.start) - 1, wholeRows);
    case Which::After:
        break;
    }
    if (static_cast<std::uint64_t>(here.end) >= area().characterCount()) return {};
    return lineItem(static_cast<std::uint64_t>(here.end), wholeRows);
}

QRect AccessibleResults::characterRect(int offset) const {
    const ResultsArea& results = area();
    const QRect shown = results.spotRect(results.spotAtOffset(offsetFrom(offset)), 1);
    // A spot without a rectangle is answered with an empty one; mapped to the screen it would look
    // like a real position.
    if (shown.isNull()) return {};
    return {results.viewport()->mapToGlobal(shown.topLeft()), shown.size()};
}

int AccessibleResults::offsetAtPoint(const QPoint& point) const {
    const ResultsArea& results = area();
    const QPoint at = results.viewport()->mapFromGlobal(point);
    // Points arrive in screen coordinates and are compared after mapping to the viewport. Outside
    // it, or with no rows, there is no character to name, hence -1.
    if (!results.viewport()->rect().contains(at) || results.rows_.size() == 0) return -1;
    return clampedInt(results.offsetOf(results.spotAt(at)));
}

// Brings the row of the start into view; the end index is not used.
void AccessibleResults::scrollToSubstring(int startIndex, int) {
    ResultsArea& results = area();
    results.showRow(results.spotAtOffset(offsetFrom(startIndex)).row);
}

QString AccessibleResults::attributes(int, int* startOffset, int* endOffset) const {
    // One font and one colour throughout.
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

} // namespace vantrel
