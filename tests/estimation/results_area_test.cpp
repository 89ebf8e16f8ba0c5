#include "estimation/results_area.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace vantrel {
namespace {

class ResultsAreaTest : public ::testing::Test {
  protected:
    QWidget window;
    ResultsArea* area = new ResultsArea(&window);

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
    area->appendLines({"因为abc", "x^2=2.\n", "end"});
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
    area->appendLines({"a", "", "b"});
    EXPECT_EQ(items(), (QStringList{"edit-copy off", " on", "select-all on"}));

    const auto menu = area->createContextMenu();
    EXPECT_EQ(menu->actions()[0]->text(), "复制(&C)\tCtrl+C");
    EXPECT_EQ(menu->actions()[2]->text(), "全选\tCtrl+A");
    menu->actions()[2]->trigger();
    EXPECT_EQ(items(), (QStringList{"edit-copy on", " on", "select-all on"}));
    area->createContextMenu()->actions()[0]->trigger();
    EXPECT_EQ(clipboard(), "a\n\nb");

    // Ctrl+A and Ctrl+C do the same; clearing drops the selection.
    area->clearLines();
    area->appendLines({"c"});
    press(QKeySequence::SelectAll);
    press(QKeySequence::Copy);
    EXPECT_EQ(clipboard(), "c");
}

// A screen reader finds read-only text and hears the rows in sight.
TEST_F(ResultsAreaTest, IsReadOnlyTextToAScreenReader) {
    area->appendLines({"因为abc", "x^2=2.\n", "end"});
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(area);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    EXPECT_TRUE(accessible->state().readOnly);
    EXPECT_TRUE(accessible->state().multiLine);
    EXPECT_EQ(accessible->text(QAccessible::Value), "因为abc\nx^2=2.\n\nend");
}

// A line wider than the area wraps within its row, and the area scrolls through it a line
// at a time.
TEST_F(ResultsAreaTest, ALongLineWrapsAndScrollsWithinItsRow) {
    area->appendLines({std::string(3000, '9'), "end"});
    ASSERT_EQ(area->rowCount(), 2u);
    const QImage top = area->viewport()->grab().toImage();
    QTest::keyClick(area, Qt::Key_Down);
    EXPECT_EQ(area->topRow(), 0u);
    EXPECT_NE(area->viewport()->grab().toImage(), top);
    EXPECT_EQ(area->lineAt(bottomLeft()), 0u);

    QTest::keyClick(area, Qt::Key_End);
    EXPECT_EQ(area->topRow(), 0u);
    EXPECT_EQ(area->lineAt(bottomLeft()), 1u);
    QTest::keyClick(area, Qt::Key_Home);
    EXPECT_EQ(area->viewport()->grab().toImage(), top);
}

TEST_F(ResultsAreaTest, AMillionLinesScrollToTheirEndAndBack) {
    ResultText lines;
    for (int line = 0; line < 1'000'000; ++line)
        lines.push_back("line " + std::to_string(line));
    area->appendLines(std::move(lines));
    EXPECT_EQ(area->topRow(), 0u);
    EXPECT_EQ(area->rowText(999'999), "line 999999");

    QTest::keyClick(area, Qt::Key_End);
    EXPECT_EQ(area->lineAt(bottomLeft()), 999'999u);
    const std::size_t endTop = area->topRow();
    EXPECT_EQ(area->verticalScrollBar()->value(), static_cast<int>(endTop));
    QWheelEvent wheel(QPointF(5, 5), area->viewport()->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(area->viewport(), &wheel);
    EXPECT_EQ(area->topRow(), endTop - static_cast<std::size_t>(QApplication::wheelScrollLines()));

    area->verticalScrollBar()->setValue(500'000);
    EXPECT_EQ(area->lineAt(QPoint(5, 5)), 500'000u);
    QTest::keyClick(area, Qt::Key_Home);
    EXPECT_EQ(area->topRow(), 0u);
}

} // namespace
} // namespace vantrel
