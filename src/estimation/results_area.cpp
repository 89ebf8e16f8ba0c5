/*
 * Draws a long wrapped text by laying out rows on demand, from the top view line down to the
 * area's lower edge, and keeps no layout between calls. Painting, hit testing and caret geometry
 * repeat the same walk from top_, so they agree on where a row stands. Whenever text, size or font
 * changes, updateScrollRange() has to run before scrollToLine(), which holds the top to the
 * lastTop_ the former finds. The scroll bar counts rows while top_ also names a line within its
 * row. Apart from a replacement of the whole text, anchor and caret change through placeCaret(),
 * which repaints and informs a screen reader.
 */
#include "estimation/results_area.h"

#include "estimation/results_accessible.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>
#include <climits>
#include <optional>
#include <utility>

namespace vantrel {
namespace {

// The room a plain text field leaves around its text, so the text stands where it always has.
constexpr int kMargin = 4;

// Needs a laid-out row. Even an empty row has one line, so there is a last line to ask.
qreal heightOf(const QTextLayout& layout) {
    const QTextLine last = layout.lineAt(layout.lineCount() - 1);
    return last.y() + last.height();
}

// The shortcut shown beside a context-menu item, as text fields show it.
QString shortcutHint(QKeySequence::StandardKey key) {
    if (!QGuiApplication::styleHints()->showShortcutsInContextMenus()) return {};
    // QMenu draws what follows a tab in its shortcut column. It is text only and binds no key.
    return QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
}

// The menu owns the returned action. `name` becomes its object name and is not shown.
QAction* addMenuItem(QMenu& menu, const char* name, const char* icon, const char* text,
                     QKeySequence::StandardKey key) {
    // The toolkit's own words for these items, so they read as in every other text field.
    QAction* item =
        menu.addAction(QCoreApplication::translate("QWidgetTextControl", text) + shortcutHint(key));
    item->setObjectName(QString::fromLatin1(name));
    const QIcon themed = QIcon::fromTheme(QString::fromLatin1(icon));
    // A theme without this icon gives a null one, and the item then stays plain text.
    if (!themed.isNull()) item->setIcon(themed);
    return item;
}

} // namespace

ResultsArea::ResultsArea(const EstimationResults& results, QWidget* parent)
    : QAbstractScrollArea(parent), results_(results), lines_(results.text()) {
    installAccessibleResults();
    // With the bar there at all times, a change of range leaves the viewport's width alone, and so
    // the wrapping that depends on it.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    // Takes in the lines that are already there; the watcher calls tell only of later changes.
    rows_.extend(lines_);
    updateScrollRange();
    // Comes last, so that a call from the results finds rows and scroll range in place.
    results_.watch(this);
}

ResultsArea::~ResultsArea() {
    // The results outlive the area and must not keep a pointer to it.
    results_.watch(nullptr);
}

void ResultsArea::linesAppended(std::size_t firstNewLine) {
    // Only a screen reader needs the text counted; without one, adding costs what it adds.
    const bool telling = QAccessible::isActive();
    // The new lines are already in lines_ here, so the old length is asked for by line instead of
    // with characterCount().
    const std::uint64_t before = telling ? characterCountBefore(firstNewLine) : 0;
    rows_.extend(lines_);
    updateScrollRange();
    // Known only after rows_ has taken in the new lines.
    const Spot first{rows_.firstRowOf(firstNewLine), 0};
    scrollToLine({first.row, 0});
    // The first new line follows a line feed, which is new too.
    if (telling) announceChange(before, {}, announced(before, characterCount()));
    // Drops any selection. It comes after the change is announced, so a screen reader hears of the
    // new text before the caret moves into it.
    placeCaret(first, first);
}

// Called while the old text can still be read; textReplaced() comes too late to fetch what went.
void ResultsArea::textReplacing() {
    // Emptied even when nobody listens, so that textReplaced() cannot announce text kept from an
    // earlier call.
    replacedText_.reset();
    if (QAccessible::isActive()) replacedText_ = announced(0, characterCount());
}

void ResultsArea::textReplaced() {
    const std::optional<QString> removed = std::exchange(replacedText_, std::nullopt);
    // Kept for announceCaret(), which needs the places from before the reset below.
    const Spot oldAnchor = anchor_;
    const Spot oldCaret = caret_;
    // The rows describe the old lines, so they are built anew instead of extended.
    rows_.clear();
    rows_.extend(lines_);
    offsets_.clear();
    anchor_ = caret_ = {};
    caretX_ = -1;
    updateScrollRange();
    scrollToLine({});
    // Depends on what textReplacing() kept, not on whether a screen reader listens now: one that
    // began in between has no old text to be told of.
    if (removed) {
        announceChange(0, *removed, announced(0, characterCount()));
        announceCaret(oldAnchor, oldCaret);
    }
}

// A Spot's column counts UTF-16 units in this string, not the UTF-8 bytes it comes from.
QString ResultsArea::rowText(std::size_t row) const {
    const std::string_view text = rows_.rowText(lines_, row);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The first and last rows are given whole, even where some of their wrapped lines are out of
// sight.
QString ResultsArea::textInSight() const {
    QStringList rows;
    qreal y = 0;
    for (std::size_t row = top_.row; row < rows_.size() && y < viewport()->height(); ++row) {
        const auto layout = layOut(row);
        if (row == top_.row) y = firstRowTop(*layout);
        rows << layout->text();
        y += heightOf(*layout);
    }
    return rows.join(QLatin1Char('\n'));
}

// Every call shapes the row again with the current font and width, so a result must not be kept
// across a resize or font change.
std::unique_ptr<QTextLayout> ResultsArea::layOut(std::size_t row) const {
    auto layout = std::make_unique<QTextLayout>(rowText(row), font());
    QTextOption option;
    // Report lines have no spaces to break at.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    // Held to at least one pixel: a viewport 5 wide would otherwise give 5 - 8 = -3.
    const qreal width = std::max(1, viewport()->width() - 2 * kMargin);
    qreal height = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        // The margin is part of each line's position, so drawing, xToCursor() and cursorToX() all
        // work with the viewport's x as it is.
        line.setPosition(QPointF(kMargin, height));
        height += line.height();
    }
    layout->endLayout();
    return layout;
}

qreal ResultsArea::firstRowTop(const QTextLayout& topRow) const {
    // Only the very top of the text stands below the margin, as in a plain text field.
    if (top_.row == 0 && top_.line == 0) return kMargin;
    return -topRow.lineAt(std::min(top_.line, topRow.lineCount() - 1)).y();
}

// Costs a full layout of the row, so a loop over view lines pays one for each step.
int ResultsArea::lineCountOf(std::size_t row) const {
    return layOut(row)->lineCount();
}

// Whole lines by the font's spacing: a height of 100 with a spacing of 18 gives 5. Never 0, so a
// page is at least one line.
int ResultsArea::visibleLineCount() const {
    return std::max(1, static_cast<int>(viewport()->height() / QFontMetricsF(font()).lineSpacing()));
}

ResultsArea::ViewLine ResultsArea::moved(ViewLine from, long long by) const {
    ViewLine at = from;
    for (; by > 0 && isBefore(at, lastTop_); --by) {
        if (at.line + 1 < lineCountOf(at.row)) {
            ++at.line;
        } else {
            ++at.row;
            at.line = 0;
        }
    }
    for (; by < 0 && (at.row > 0 || at.line > 0); ++by) {
        if (at.line > 0) {
            --at.line;
        } else {
            --at.row;
            at.line = lineCountOf(at.row) - 1;
        }
    }
    // ensureCaretVisible() starts from the caret's line, which may lie past lastTop_, so the
    // result is held here as well.
    return isBefore(lastTop_, at) ? lastTop_ : at;
}

void ResultsArea::updateScrollRange() {
    // From the end back, as many view lines as fill the area below its margin; only those
    // rows are laid out.
    lastTop_ = {};
    qreal room = viewport()->height() - kMargin - 1;
    for (std::size_t row = rows_.size(); row > 0 && room > 0; --row) {
        const auto layout = layOut(row - 1);
        for (int line = layout->lineCount() - 1; line >= 0; --line) {
            room -= layout->lineAt(line).height();
            // For a height of 100 and lines of 18, room starts at 95 and five lines leave 5. The
            // sixth makes it negative, which ends both loops with lastTop_ on the fifth line from
            // the end.
            if (room < 0) break;
            lastTop_ = {row - 1, line};
        }
    }
    // A new range can change the bar's value, and scrollContentsBy() would then put top_ back to
    // the first line of its row.
    movingBar_ = true;
    // The bar counts rows, since counting view lines would mean laying out the whole text. It
    // takes an int, hence the limit.
    verticalScrollBar()->setRange(0, static_cast<int>(std::min<std::size_t>(lastTop_.row, INT_MAX)));
    verticalScrollBar()->setPageStep(visibleLineCount());
    verticalScrollBar()->setSingleStep(1);
    movingBar_ = false;
}

void ResultsArea::scrollToLine(ViewLine top) {
    top_ = isBefore(lastTop_, top) ? lastTop_ : top;
    // A wider area wraps a row into fewer lines.
    if (top_.row < rows_.size()) top_.line = std::min(top_.line, lineCountOf(top_.row) - 1);
    movingBar_ = true;
    verticalScrollBar()->setValue(static_cast<int>(std::min<std::size_t>(top_.row, INT_MAX)));
    movingBar_ = false;
    // A move within one row leaves the bar's value unchanged and so brings no scrollContentsBy();
    // the repaint has to be asked for here.
    viewport()->update();
}

// The deltas count rows, not pixels, so the new top is read from the bar itself. Its range ends at
// lastTop_.row, so the first line of the row it names is not past lastTop_.
void ResultsArea::scrollContentsBy(int, int) {
    if (!movingBar_) top_ = {static_cast<std::size_t>(verticalScrollBar()->value()), 0};
    viewport()->update();
}

void ResultsArea::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.setPen(palette().text().color());
    // The caret stands before the anchor after selecting backwards, so the two are put in order
    // first.
    const Spot from = std::min(anchor_, caret_);
    const Spot to = std::max(anchor_, caret_);
    qreal y = 0;
    for (std::size_t row = top_.row; row < rows_.size() && y < viewport()->height(); ++row) {
        const auto layout = layOut(row);
        if (row == top_.row) y = firstRowTop(*layout);
        QList<QTextLayout::FormatRange> selection;
        // A selection from row 2, column 5, to row 4, column 3, marks row 2 from column 5 on, all
        // of row 3 and the first three columns of row 4.
        if (hasSelection() && from.row <= row && row <= to.row) {
            // A selection that goes on past the row's end takes its line end too.
            const int end = row == to.row ? to.column : static_cast<int>(layout->text().size()) + 1;
            QTextLayout::FormatRange range;
            range.start = row == from.row ? from.column : 0;
            range.length = end - range.start;
            range.format.setBackground(palette().brush(QPalette::Highlight));
            range.format.setForeground(palette().brush(QPalette::HighlightedText));
            selection.append(range);
        }
        layout->draw(&painter, QPointF(0, y), selection, event->rect());
        // The caret shows only with focus, which is why both focus events repaint.
        if (row == caret_.row && hasFocus()) layout->drawCursor(&painter, QPointF(0, y), caret_.column);
        y += heightOf(*layout);
    }
}

ResultsArea::Spot ResultsArea::spotAt(QPoint at) const {
    // Held within the area, so that a drag far beyond it looks at the rows in sight only.
    const qreal atY = std::clamp(at.y(), 0, std::max(0, viewport()->height() - 1));
    qreal y = 0;
    for (std::size_t row = top_.row; row < rows_.size(); ++row) {
        const auto layout = layOut(row);
        if (row == top_.row) y = firstRowTop(*layout);
        // The last row takes any point below the text, and its last line does so in the loop
        // below.
        const bool lastRow = row + 1 == rows_.size();
        if (atY < y + heightOf(*layout) || lastRow) {
            for (int index = 0; index < layout->lineCount(); ++index) {
                const QTextLine line = layout->lineAt(index);
                if (atY < y + line.y() + line.height() || index + 1 == layout->lineCount())
                    return {row, line.xToCursor(at.x())};
            }
        }
        y += heightOf(*layout);
    }
    // Reached when there are no rows.
    return {};
}

std::size_t ResultsArea::lineAt(QPoint at) const {
    return rows_.size() == 0 ? 0 : rows_.lineOf(spotAt(at).row);
}

// Needs `row` below rowCount(), as it is laid out without a check.
QRect ResultsArea::showRow(std::size_t row) {
    // Gives the row's top only if its first line is wholly in sight. It gives nothing for a row
    // above top_, one below the area, or a top row shown from a later line.
    const auto rowTop = [this, row]() -> std::optional<qreal> {
        qreal y = 0;
        for (std::size_t shown = top_.row; shown <= row && y < viewport()->height(); ++shown) {
            const auto layout = layOut(shown);
            if (shown == top_.row) y = firstRowTop(*layout);
            if (shown == row)
                return y >= 0 && y + layout->lineAt(0).height() <= viewport()->height()
                           ? std::optional<qreal>(y)
                           : std::nullopt;
            y += heightOf(*layout);
        }
        return std::nullopt;
    };
    // The row goes to the top, or stands lower when scrollToLine() stops at lastTop_; so its place
    // is measured again afterwards.
    if (!rowTop()) scrollToLine({row, 0});
    // Still nothing when the area is lower than one line; the top edge is used then.
    const qreal top = rowTop().value_or(0);
    const auto layout = layOut(row);
    const QTextLine first = layout->lineAt(0);
    return QRectF(first.x(), top, first.naturalTextWidth(), first.height()).toAlignedRect();
}

ResultText::Place ResultsArea::placeOf(Spot spot) const {
    if (rows_.size() == 0) return {};
    const std::size_t line = rows_.lineOf(spot.row);
    const std::string_view row = rows_.rowText(lines_, spot.row);
    const std::size_t bytesBefore = bytesOfUnits(row, static_cast<std::uint64_t>(spot.column));
    // The row's text is a view into its line's bytes, so the distance between the two pointers is
    // where the row starts in the line. For a row starting at byte 100, column 2 after two Chinese
    // characters of three bytes each gives byte 106.
    return {line, static_cast<std::size_t>(row.data() - lines_[line].data()) + bytesBefore};
}

ResultsArea::Spot ResultsArea::spotOf(ResultText::Place place) const {
    if (rows_.size() == 0) return {};
    const std::size_t row = rows_.rowOf(lines_, place);
    const std::string_view shown = rows_.rowText(lines_, row);
    const auto rowStart = static_cast<std::size_t>(shown.data() - lines_[place.line].data());
    // The subtraction is unsigned and relies on rowOf() giving a row that starts at or before
    // place.byte.
    return {row, static_cast<int>(utf16Units(shown.substr(0, place.byte - rowStart)))};
}

// Goes through places in the logical lines instead of joining rows, so that a long line cut into
// rows gains no line feeds.
QString ResultsArea::selectedText() const {
    if (!hasSelection()) return {};
    const std::string text =
        lines_.between(placeOf(std::min(anchor_, caret_)), placeOf(std::max(anchor_, caret_)));
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Leaves the view where it is, though the caret moves to the end of the text.
void ResultsArea::selectAll() {
    if (rows_.size() == 0) return;
    placeCaret({}, {rows_.size() - 1, static_cast<int>(rowText(rows_.size() - 1).size())});
}

void ResultsArea::dropSelection() {
    placeCaret(caret_, caret_);
}

// Takes the spots unchecked and does not scroll. Equal spots mean no selection. caretX_ is left
// alone, so a caller that ends a run of moves up or down resets it itself.
void ResultsArea::placeCaret(Spot anchor, Spot caret) {
    const Spot oldAnchor = anchor_;
    const Spot oldCaret = caret_;
    anchor_ = anchor;
    caret_ = caret;
    viewport()->update();
    if (QAccessible::isActive()) announceCaret(oldAnchor, oldCaret);
}

ResultsArea::ViewLine ResultsArea::caretLine() const {
    if (rows_.size() == 0) return {};
    const auto layout = layOut(caret_.row);
    return {caret_.row, layout->lineForTextPosition(caret_.column).lineNumber()};
}

void ResultsArea::ensureCaretVisible() {
    const ViewLine at = caretLine();
    if (isBefore(at, top_)) {
        scrollToLine(at);
        return;
    }
    // Counted from the top down to the caret, at most an area's height of lines.
    const int shown = visibleLineCount();
    ViewLine line = top_;
    for (int seen = 1; seen < shown; ++seen) {
        if (!isBefore(line, at)) return;
        // The caret's line lies after `line` here, so there is a next line to step to.
        if (line.line + 1 < lineCountOf(line.row)) {
            ++line.line;
        } else {
            ++line.row;
            line.line = 0;
        }
    }
    // Puts the caret's line at the bottom: with five lines in sight, the top becomes the fourth
    // line above it.
    if (isBefore(line, at)) scrollToLine(moved(at, -(shown - 1)));
}

QRect ResultsArea::spotRect(Spot spot, int columns) const {
    qreal y = 0;
    for (std::size_t row = top_.row; row <= spot.row && row < rows_.size() && y < viewport()->height();
         ++row) {
        const auto layout = layOut(row);
        if (row == top_.row) y = firstRowTop(*layout);
        if (row == spot.row) {
            const QTextLine line = layout->lineForTextPosition(spot.column);
            const qreal x = line.cursorToX(spot.column);
            const qreal width = columns == 0 ? 1 : line.cursorToX(spot.column + columns) - x;
            return QRectF(x, y + line.y(), std::max<qreal>(width, 1), line.height()).toAlignedRect();
        }
        y += heightOf(*layout);
    }
    // A row above top_ never enters the loop, and one below the area is not reached. Both give the
    // null rectangle that caretRect() tests for.
    return {};
}

QRect ResultsArea::caretRect() const {
    const QRect shown = spotRect(caret_, 0);
    // Out of sight: the top of the area, where a menu opened from the keyboard still shows.
    return shown.isNull() ? QRect(kMargin, kMargin, 1, QFontMetrics(font()).height()) : shown;
}

QVariant ResultsArea::inputMethodQuery(Qt::InputMethodQuery query) const {
    // The answer is due in the widget's coordinates, while caretRect() counts from the viewport's
    // corner.
    if (query == Qt::ImCursorRectangle) return caretRect().translated(viewport()->pos());
    return QAbstractScrollArea::inputMethodQuery(query);
}

bool ResultsArea::event(QEvent* event) {
    // A menu asked for from the keyboard (the Menu key, Shift+F10) opens at the caret, in
    // viewport pixels as a click's does.
    if (event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard &&
        contextMenuPolicy() == Qt::CustomContextMenu) {
        emit customContextMenuRequested(caretRect().center());
        event->accept();
        return true;
    }
    return QAbstractScrollArea::event(event);
}

void ResultsArea::copy() const {
    // With nothing selected, the clipboard keeps what it held.
    if (hasSelection()) QGuiApplication::clipboard()->setText(selectedText());
}

// Made for one showing, as what is enabled is settled here. The area is also the menu's parent, so
// the caller has to let the menu go before the area is destroyed.
std::unique_ptr<QMenu> ResultsArea::createContextMenu() {
    auto menu = std::make_unique<QMenu>(this);
    QAction* copying = addMenuItem(*menu, "edit-copy", "edit-copy", "&Copy", QKeySequence::Copy);
    copying->setEnabled(hasSelection());
    connect(copying, &QAction::triggered, this, [this] { copy(); });
    menu->addSeparator();
    QAction* all = addMenuItem(*menu, "select-all", "edit-select-all", "Select All", QKeySequence::SelectAll);
    // A text of one empty line holds nothing to select.
    all->setEnabled(lines_.size() > 1 || lines_.textSize() > 0);
    connect(all, &QAction::triggered, this, [this] { selectAll(); });
    return menu;
}

void ResultsArea::mousePressEvent(QMouseEvent* event) {
    // Other buttons leave the selection alone, so a right click can still offer to copy it.
    if (event->button() != Qt::LeftButton) return;
    const Spot at = spotAt(event->position().toPoint());
    caretX_ = -1;
    // Shift keeps the anchor and so extends the selection; a plain click sets both ends to one
    // spot and clears it.
    placeCaret(event->modifiers() & Qt::ShiftModifier ? anchor_ : at, at);
}

void ResultsArea::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) return;
    const QPoint at = event->position().toPoint();
    // Dragging past an edge scrolls on, a line a move.
    if (at.y() < 0) scrollToLine(moved(top_, -1));
    if (at.y() >= viewport()->height()) scrollToLine(moved(top_, 1));
    // Comes after scrolling, so that the spot is looked up among the rows now in sight.
    placeCaret(anchor_, spotAt(at));
}

void ResultsArea::mouseReleaseEvent(QMouseEvent* event) {
    // The desktop's selection clipboard gets what the mouse selected, as from a text field.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::LeftButton && hasSelection() && clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

void ResultsArea::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || rows_.size() == 0) return;
    const Spot at = spotAt(event->position().toPoint());
    const QString text = rowText(at.row);
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
    words.setPosition(at.column);
    // At a word's first character the previous boundary would belong to what stands before it, so
    // the column itself is the start. In "ab cd", columns 3 and 4 both select 3 to 5.
    const int start = words.isAtBoundary() && (words.boundaryReasons() & QTextBoundaryFinder::StartOfItem)
                          ? at.column
                          : static_cast<int>(std::max<qsizetype>(0, words.toPreviousBoundary()));
    // Looking for the start may have moved the finder, so it is set back before the end is sought.
    // At the text's end there is no next boundary, and the row's length serves instead.
    words.setPosition(at.column);
    const qsizetype end = words.toNextBoundary();
    placeCaret({at.row, start}, {at.row, end < 0 ? static_cast<int>(text.size()) : static_cast<int>(end)});
}

void ResultsArea::wheelEvent(QWheelEvent* event) {
    wheelRest_ += event->angleDelta().y();
    const int notches = wheelRest_ / QWheelEvent::DefaultDeltasPerStep;
    // Fine-grained wheels send parts of a step, and the rest is carried over: three deltas of 50
    // make 150, one step of 120 with 30 left. Division rounds towards zero, so turning the other
    // way works alike.
    wheelRest_ -= notches * QWheelEvent::DefaultDeltasPerStep;
    if (notches != 0)
        scrollToLine(moved(top_, -static_cast<long long>(notches) * QApplication::wheelScrollLines()));
    // Accepted even when nothing moved, so that a parent does not scroll instead.
    event->accept();
}

void ResultsArea::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void ResultsArea::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void ResultsArea::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
    // Not idle: a taller or wider area can bring lastTop_ before the current top, and this holds
    // top_ to it again.
    scrollToLine(top_);
}

void ResultsArea::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    // A new font changes both line heights and wrapping, so it needs the same two steps as a
    // resize.
    if (event->type() == QEvent::FontChange) {
        updateScrollRange();
        scrollToLine(top_);
    }
}

} // namespace vantrel
