#include "estimation/results_area.h"

#include "estimation/squeeze_estimation.h"
#include "support/accessibility.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace vantrel {
namespace {

using testing::AccessibleEventRecording;
using testing::readByItems;
using testing::textInterfaceOf;
using testing::WholeText;

class ResultsAreaTest : public ::testing::Test {
  protected:
    EstimationResults results;
    QWidget window;
    ResultsArea* area = new ResultsArea(results, &window);

    void SetUp() override {
        area->setGeometry(8, 20, 577, 208);
        window.resize(600, 240);
        window.show();
        QApplication::clipboard()->clear();
    }

    // The middle of row `row`'s first line, at `x`, once the row is in sight.
    QPoint inRow(std::size_t row, int x) { return {x, area->showRow(row).center().y()}; }
    void press(QKeySequence::StandardKey key) {
        const QKeyCombination combination = QKeySequence(key)[0];
        QTest::keyClick(area, combination.key(), combination.keyboardModifiers());
    }
    static QString clipboard() { return QApplication::clipboard()->text(); }
    QPoint bottomLeft() const { return {5, area->viewport()->height() - 3}; }
};

TEST_F(ResultsAreaTest, DraggingSelectsRowsAndCopyingTakesTheLines) {
    results.append({"因为abc", "x^2=2.\n", "end"});
    ASSERT_EQ(area->rowCount(), 4u);
    QTest::mousePress(area->viewport(), Qt::LeftButton, {}, inRow(0, 1));
    QMouseEvent drag(QEvent::MouseMove, inRow(1, 560), area->viewport()->mapToGlobal(inRow(1, 560)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area->viewport(), &drag);
    QTest::mouseRelease(area->viewport(), Qt::LeftButton, {}, inRow(1, 560));
    EXPECT_EQ(area->selectedText(), "因为abc\nx^2=2.");
    press(QKeySequence::Copy);
    EXPECT_EQ(clipboard(), "因为abc\nx^2=2.");

    // Shift and a click take the selection on; the heading's line feed is copied with it.
    QTest::mouseClick(area->viewport(), Qt::LeftButton, Qt::ShiftModifier, inRow(3, 560));
    EXPECT_EQ(area->selectedText(), "因为abc\nx^2=2.\n\nend");
    // A new click starts over with nothing selected.
    QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, inRow(3, 560));
    EXPECT_EQ(area->selectedText(), "");
}

TEST_F(ResultsAreaTest, TheMenuCopiesAndSelectsAllAsATextFieldDoes) {
    const auto items = [this] {
        const auto menu = area->createContextMenu();
        QStringList shown;
        for (const QAction* item : menu->actions())
            shown << item->objectName() + (item->isEnabled() ? " on" : " off");
        return shown;
    };
    EXPECT_EQ(items(), (QStringList{"edit-copy off", " on", "select-all off"}));
    results.append({"a", "", "b"});
    EXPECT_EQ(items(), (QStringList{"edit-copy off", " on", "select-all on"}));

    const auto menu = area->createContextMenu();
    EXPECT_EQ(menu->actions()[0]->text(), "复制(&C)\tCtrl+C");
    EXPECT_EQ(menu->actions()[2]->text(), "全选\tCtrl+A");
    menu->actions()[2]->trigger();
    EXPECT_EQ(items(), (QStringList{"edit-copy on", " on", "select-all on"}));
    area->createContextMenu()->actions()[0]->trigger();
    EXPECT_EQ(clipboard(), "a\n\nb");

    // Ctrl+A and Ctrl+C do the same; clearing drops the selection.
    results.clear();
    results.append({"c"});
    press(QKeySequence::SelectAll);
    press(QKeySequence::Copy);
    EXPECT_EQ(clipboard(), "c");
}

// A screen reader finds read-only text and hears the rows in sight.
TEST_F(ResultsAreaTest, IsReadOnlyTextToAScreenReader) {
    results.append({"因为abc", "x^2=2.\n", "end"});
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(area);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    EXPECT_TRUE(accessible->state().readOnly);
    EXPECT_TRUE(accessible->state().multiLine);
    EXPECT_EQ(accessible->text(QAccessible::Value), "因为abc\nx^2=2.\n\nend");
    ASSERT_NE(accessible->textInterface(), nullptr);
    EXPECT_EQ(accessible->textInterface()->characterCount(), 17);
}

// The text interface gives the whole text, the lines joined by line feeds; its characters,
// words and sentences are those Qt's own interface finds looking at all of the text.
TEST_F(ResultsAreaTest, AScreenReaderGetsCharactersWordsAndSentencesOfTheWholeText) {
    // Qt's own interface would search forever for a word at an offset before the first one.
    ResultText lines{"Start"};
    lines.append(ResultText(estimateRoot({"2", "2", "0.01"})));
    lines.append(ResultText{"", "--- a b😀c ... 。。", "。"});
    lines.append(ResultText(estimateRoot({"-10", "3", "0.1"})));
    results.append(lines);
    const QString whole = QString::fromStdString(lines.between({}, {lines.size() - 1, lines.back().size()}));

    QAccessibleTextInterface* text = textInterfaceOf(area);
    ASSERT_EQ(text->characterCount(), whole.size());
    EXPECT_EQ(text->text(0, text->characterCount()), whole);
    EXPECT_EQ(text->text(30, 95), whole.mid(30, 65));

    WholeText reference(whole);
    using Query = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int*, int*) const;
    const struct {
        const char* name;
        Query query;
    } queries[] = {{"at", &QAccessibleTextInterface::textAtOffset},
                   {"before", &QAccessibleTextInterface::textBeforeOffset},
                   {"after", &QAccessibleTextInterface::textAfterOffset}};
    for (const auto boundary :
         {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary}) {
        for (const auto& query : queries) {
            for (int offset = 0; offset <= whole.size(); ++offset) {
                // ... and at the text's end.
                const bool findsNoEnd = boundary != QAccessible::CharBoundary && offset == whole.size() &&
                                        query.query == &QAccessibleTextInterface::textAtOffset;
                if (findsNoEnd) continue;
                int start = 0;
                int end = 0;
                int expectedStart = 0;
                int expectedEnd = 0;
                const QString expected =
                    (reference.*query.query)(offset, boundary, &expectedStart, &expectedEnd);
                const QString got = (text->*query.query)(offset, boundary, &start, &end);
                ASSERT_EQ(got, expected) << query.name << " offset " << offset << " boundary " << boundary;
                ASSERT_EQ(start, expectedStart)
                    << query.name << " offset " << offset << " boundary " << boundary;
                ASSERT_EQ(end, expectedEnd) << query.name << " offset " << offset << " boundary " << boundary;
            }
        }
    }
}

// Lines are the lines as shown, each with the line feed that ends it, as Qt's own interface
// gives them: a row each, a heading's line feed making an empty one, and a line wider than the
// area giving a line for each it wraps into.
TEST_F(ResultsAreaTest, AScreenReaderReadsTheLinesAsShown) {
    const std::string wide(400, '7');
    results.append({"因为abc", "x^2=2.\n", "", wide, "end"});
    QAccessibleTextInterface* text = textInterfaceOf(area);
    const QStringList lines = readByItems(text, QAccessible::LineBoundary);
    ASSERT_GT(lines.size(), 6);
    EXPECT_EQ(lines.mid(0, 4), (QStringList{"因为abc\n", "x^2=2.\n", "\n", "\n"}));
    EXPECT_EQ(lines.last(), "end");
    const QStringList wrapped = lines.mid(4, lines.size() - 5);
    EXPECT_EQ(wrapped.join(QString()), QString::fromStdString(wide) + "\n");
    for (const QString& line : wrapped)
        EXPECT_LE(area->fontMetrics().horizontalAdvance(line.trimmed()), area->viewport()->width());

    int start = 0;
    int end = 0;
    EXPECT_EQ(text->textBeforeOffset(8, QAccessible::LineBoundary, &start, &end), "因为abc\n");
    EXPECT_EQ(std::pair(start, end), std::pair(0, 6));
    EXPECT_EQ(text->textAtOffset(text->characterCount(), QAccessible::LineBoundary, &start, &end), "end");
    EXPECT_EQ(text->textAtOffset(-1, QAccessible::LineBoundary, &start, &end), "end");
    EXPECT_EQ(text->textAfterOffset(text->characterCount() - 1, QAccessible::LineBoundary, &start, &end), "");
    EXPECT_EQ(std::pair(start, end), std::pair(-1, -1));
    EXPECT_EQ(text->textBeforeOffset(2, QAccessible::LineBoundary, &start, &end), "");
    EXPECT_EQ(text->textAtOffset(3, QAccessible::ParagraphBoundary, &start, &end), "因为abc\n");
    EXPECT_EQ(text->textAtOffset(100, QAccessible::ParagraphBoundary, &start, &end),
              QString::fromStdString(wide) + "\n");
}

// The keys move a caret as in a read-only text field, and a screen reader is told where it
// went, so that it speaks the line, word or character reached.
TEST_F(ResultsAreaTest, TheCaretMovesByKeyAndAScreenReaderFollowsIt) {
    results.append({"因为abc", "x^2=2.\n", "end"});
    area->setFocus();
    AccessibleEventRecording recording;
    QAccessibleTextInterface* text = textInterfaceOf(area);
    ASSERT_EQ(text->cursorPosition(), 0);
    const auto lineAtCaret = [text] {
        int start = 0;
        int end = 0;
        return text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end).trimmed();
    };
    QTest::keyClick(area, Qt::Key_Down);
    EXPECT_EQ(lineAtCaret(), "x^2=2.");
    EXPECT_EQ(text->cursorPosition(), 6);
    QTest::keyClick(area, Qt::Key_Right);
    EXPECT_EQ(text->cursorPosition(), 7);
    QTest::keyClick(area, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(text->cursorPosition(), 12);
    int start = 0;
    int end = 0;
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(7, 12));
    EXPECT_EQ(area->selectedText(), "^2=2.");
    QTest::keyClick(area, Qt::Key_Down);
    EXPECT_EQ(text->selectionCount(), 0);
    EXPECT_EQ(lineAtCaret(), "");
    QTest::keyClick(area, Qt::Key_Down);
    EXPECT_EQ(lineAtCaret(), "end");
    QTest::keyClick(area, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(text->cursorPosition(), 0);
    QTest::keyClick(area, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_GT(text->cursorPosition(), 0);

    std::vector<int> told;
    for (const auto& event : recording.of(QAccessible::TextCaretMoved, area))
        told.push_back(event.position);
    ASSERT_GE(told.size(), 7u);
    // Down keeps to the column it started from, as far as a line reaches.
    EXPECT_EQ((std::vector<int>(told.begin(), told.begin() + 6)), (std::vector<int>{6, 7, 12, 13, 17, 0}));
    const auto selections = recording.of(QAccessible::TextSelectionChanged, area);
    ASSERT_EQ(selections.size(), 2u);
    EXPECT_EQ(selections[0].position, 7);
    EXPECT_EQ(selections[0].inserted, "12");

    // A screen reader may put the caret anywhere, and the area shows it.
    ResultText many;
    for (int line = 0; line < 1000; ++line)
        many.push_back("line " + std::to_string(line));
    results.append(std::move(many));
    text->setCursorPosition(text->characterCount());
    EXPECT_EQ(lineAtCaret(), "line 999");
    EXPECT_EQ(area->lineAt(bottomLeft()), 1002u);
}

// Adding, reading and clearing tell a screen reader what text came and went.
TEST_F(ResultsAreaTest, AScreenReaderIsToldOfEveryChangeOfTheText) {
    AccessibleEventRecording recording;
    results.append({"a", "x^2=2.\n"});
    results.append({"因为"});
    results.replace({"b"});
    results.clear();
    std::vector<std::tuple<QAccessible::Event, int, QString, QString>> told;
    for (const auto& event : recording.events()) {
        if (event.object == area && event.type != QAccessible::TextCaretMoved)
            told.emplace_back(event.type, event.position, event.removed, event.inserted);
    }
    using Told = std::tuple<QAccessible::Event, int, QString, QString>;
    EXPECT_EQ(told, (std::vector<Told>{{QAccessible::TextInserted, 0, "", "a\nx^2=2.\n"},
                                       {QAccessible::TextInserted, 9, "", "\n因为"},
                                       {QAccessible::TextUpdated, 0, "a\nx^2=2.\n\n因为", "b"},
                                       {QAccessible::TextRemoved, 0, "b", ""}}));
    // The caret goes to the new lines, where a reader entering the area starts, and back to
    // the start of a text that replaces them.
    std::vector<int> carets;
    for (const auto& event : recording.of(QAccessible::TextCaretMoved, area))
        carets.push_back(event.position);
    EXPECT_EQ(carets, (std::vector<int>{10, 0}));
}

// The Menu key and Shift+F10 ask for the menu at the caret, as a click asks for it where it is.
TEST_F(ResultsAreaTest, AMenuAskedForFromTheKeyboardOpensAtTheCaret) {
    area->setContextMenuPolicy(Qt::CustomContextMenu);
    results.append({"a", "b", "c"});
    QTest::keyClick(area, Qt::Key_Down);
    QList<QPoint> asked;
    QObject::connect(area, &QWidget::customContextMenuRequested, [&asked](QPoint at) { asked << at; });
    QContextMenuEvent keyboard(QContextMenuEvent::Keyboard, QPoint(300, 150),
                               area->mapToGlobal(QPoint(300, 150)));
    QApplication::sendEvent(area, &keyboard);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], area->caretRect().center());
    EXPECT_EQ(area->lineAt(asked[0]), 1u);
    EXPECT_EQ(area->inputMethodQuery(Qt::ImCursorRectangle).toRect().center(),
              area->viewport()->pos() + area->caretRect().center());
}

// A line wider than the area wraps within its row, and the area scrolls through it a line
// at a time (Ctrl+Down, as in a text field, where Down moves the caret).
TEST_F(ResultsAreaTest, ALongLineWrapsAndScrollsWithinItsRow) {
    results.append({std::string(3000, '9'), "end"});
    ASSERT_EQ(area->rowCount(), 2u);
    const QImage top = area->viewport()->grab().toImage();
    QTest::keyClick(area, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(area->topRow(), 0u);
    EXPECT_NE(area->viewport()->grab().toImage(), top);
    EXPECT_EQ(area->lineAt(bottomLeft()), 0u);

    QTest::keyClick(area, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(area->topRow(), 0u);
    EXPECT_EQ(area->lineAt(bottomLeft()), 1u);
    QTest::keyClick(area, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(area->viewport()->grab().toImage(), top);
}

TEST_F(ResultsAreaTest, AMillionLinesScrollToTheirEndAndBack) {
    ResultText lines;
    for (int line = 0; line < 1'000'000; ++line)
        lines.push_back("line " + std::to_string(line));
    results.append(std::move(lines));
    EXPECT_EQ(area->topRow(), 0u);
    EXPECT_EQ(area->rowText(999'999), "line 999999");

    QTest::keyClick(area, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(area->lineAt(bottomLeft()), 999'999u);
    const std::size_t endTop = area->topRow();
    EXPECT_EQ(area->verticalScrollBar()->value(), static_cast<int>(endTop));
    QWheelEvent wheel(QPointF(5, 5), area->viewport()->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(area->viewport(), &wheel);
    EXPECT_EQ(area->topRow(), endTop - static_cast<std::size_t>(QApplication::wheelScrollLines()));

    area->verticalScrollBar()->setValue(500'000);
    EXPECT_EQ(area->lineAt(QPoint(5, 5)), 500'000u);
    QTest::keyClick(area, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(area->topRow(), 0u);

    // A screen reader reads any line without the text being copied.
    QAccessibleTextInterface* text = textInterfaceOf(area);
    int start = 0;
    int end = 0;
    EXPECT_EQ(text->textAtOffset(text->characterCount() - 3, QAccessible::LineBoundary, &start, &end),
              "line 999999");
    EXPECT_EQ(end, text->characterCount());
}

} // namespace
} // namespace vantrel
