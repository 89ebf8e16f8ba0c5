// The results area's keys: the caret moves through the text as through a read-only text
// field (by character, word, line and page, to a line's ends and the text's ends, Shift
// selecting), so that a screen reader follows it and speaks what it reaches; Ctrl+Up and
// Ctrl+Down scroll a line without moving it.
#include "estimation/results_area.h"

#include <QKeyEvent>
#include <QTextLayout>

namespace vantrel {

void ResultsArea::keyPressEvent(QKeyEvent* event) {
    const bool control = event->modifiers() == Qt::ControlModifier;
    if (event == QKeySequence::Copy) {
        copy();
    } else if (event == QKeySequence::SelectAll) {
        selectAll();
    } else if (moveCaretByKey(*event)) {
    } else if (control && event->key() == Qt::Key_Up) {
        scrollToLine(moved(top_, -1));
    } else if (control && event->key() == Qt::Key_Down) {
        scrollToLine(moved(top_, 1));
    } else {
        event->ignore();
        return;
    }
    event->accept();
}

bool ResultsArea::moveCaretByKey(const QKeyEvent& event) {
    static const struct {
        QKeySequence::StandardKey move;
        QKeySequence::StandardKey select;
        CaretMove caret;
    } kKeys[] = {
        {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, CaretMove::NextCharacter},
        {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, CaretMove::PreviousCharacter},
        {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, CaretMove::NextWord},
        {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord, CaretMove::PreviousWord},
        {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, CaretMove::NextLine},
        {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, CaretMove::PreviousLine},
        {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, CaretMove::LineStart},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, CaretMove::LineEnd},
        {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, CaretMove::TextStart},
        {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, CaretMove::TextEnd},
        {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, CaretMove::NextPage},
        {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, CaretMove::PreviousPage},
    };
    for (const auto& key : kKeys) {
        const bool selecting = event.matches(key.select);
        if (!selecting && !event.matches(key.move)) continue;
        const bool upOrDown = key.caret == CaretMove::NextLine || key.caret == CaretMove::PreviousLine ||
                              key.caret == CaretMove::NextPage || key.caret == CaretMove::PreviousPage;
        if (!upOrDown) caretX_ = -1;
        // A page turns the view as far as it moves the caret.
        if (key.caret == CaretMove::NextPage) scrollToLine(moved(top_, visibleLineCount()));
        if (key.caret == CaretMove::PreviousPage) scrollToLine(moved(top_, -visibleLineCount()));
        const Spot to = movedCaret(caret_, key.caret);
        placeCaret(selecting ? anchor_ : to, to);
        ensureCaretVisible();
        return true;
    }
    return false;
}

ResultsArea::Spot ResultsArea::movedCaret(Spot from, CaretMove move) {
    if (rows_.size() == 0) return {};
    const auto layout = layOut(from.row);
    const int length = static_cast<int>(layout->text().size());
    const QTextLine line = layout->lineForTextPosition(from.column);
    switch (move) {
    case CaretMove::NextCharacter:
    case CaretMove::NextWord: {
        if (from.column >= length) return besideRow(from, true);
        const auto mode = move == CaretMove::NextWord ? QTextLayout::SkipWords : QTextLayout::SkipCharacters;
        return {from.row, layout->nextCursorPosition(from.column, mode)};
    }
    case CaretMove::PreviousCharacter:
    case CaretMove::PreviousWord: {
        if (from.column <= 0) return besideRow(from, false);
        const auto mode =
            move == CaretMove::PreviousWord ? QTextLayout::SkipWords : QTextLayout::SkipCharacters;
        return {from.row, layout->previousCursorPosition(from.column, mode)};
    }
    case CaretMove::NextLine:
        return lineAbove(from, true);
    case CaretMove::PreviousLine:
        return lineAbove(from, false);
    case CaretMove::LineStart:
        return {from.row, line.textStart()};
    case CaretMove::LineEnd: {
        int end = line.textStart() + line.textLength();
        // A line wrapped at a space ends before it, so that the caret stays on the line.
        if (line.lineNumber() + 1 < layout->lineCount() && end > line.textStart() &&
            layout->text().at(end - 1).isSpace())
            --end;
        return {from.row, end};
    }
    case CaretMove::TextStart:
        return {};
    case CaretMove::TextEnd:
        return {rows_.size() - 1, static_cast<int>(rowText(rows_.size() - 1).size())};
    case CaretMove::NextPage:
    case CaretMove::PreviousPage: {
        Spot at = from;
        for (int step = 0; step < visibleLineCount(); ++step)
            at = lineAbove(at, move == CaretMove::NextPage);
        return at;
    }
    }
    return from;
}

ResultsArea::Spot ResultsArea::besideRow(Spot from, bool forward) const {
    if (forward) {
        if (from.row + 1 >= rows_.size()) return from;
        Spot next{from.row + 1, 0};
        // Where a long line is cut into rows, the end of one row is the start of the next:
        // the move goes on by a character.
        if (!lineFeedAfter(from.row)) next.column = layOut(next.row)->nextCursorPosition(0);
        return next;
    }
    if (from.row == 0) return from;
    const std::size_t row = from.row - 1;
    const auto layout = layOut(row);
    Spot before{row, static_cast<int>(layout->text().size())};
    if (!lineFeedAfter(row)) before.column = layout->previousCursorPosition(before.column);
    return before;
}

ResultsArea::Spot ResultsArea::lineAbove(Spot from, bool down) {
    auto layout = layOut(from.row);
    const QTextLine line = layout->lineForTextPosition(from.column);
    if (caretX_ < 0) caretX_ = line.cursorToX(from.column);
    std::size_t row = from.row;
    int target = line.lineNumber() + (down ? 1 : -1);
    if (target >= layout->lineCount()) {
        // Down from the last line goes to the end of the text, up from the first to its start.
        if (row + 1 >= rows_.size()) return {row, static_cast<int>(layout->text().size())};
        layout = layOut(++row);
        target = 0;
    } else if (target < 0) {
        if (row == 0) return {};
        layout = layOut(--row);
        target = layout->lineCount() - 1;
    }
    return {row, layout->lineAt(target).xToCursor(caretX_)};
}

bool ResultsArea::lineFeedAfter(std::size_t row) const {
    if (row + 1 >= rows_.size()) return false;
    if (rows_.lineOf(row + 1) != rows_.lineOf(row)) return true;
    const std::string_view here = rows_.rowText(lines_, row);
    return rows_.rowText(lines_, row + 1).data() != here.data() + here.size();
}

} // namespace vantrel
