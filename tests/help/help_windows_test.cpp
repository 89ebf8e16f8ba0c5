// Opening the help window and the two manuals: F3, the two links, closing and reopening.
#include "calculator/calculator_window.h"
#include "help/estimation_manual.h"
#include "help/help_window.h"
#include "help/link_label.h"
#include "help/recorder_manual.h"
#include "support/ui_driver.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace vantrel {
namespace {

using namespace testing;

// The references are bound from app, so app must stay declared first. Only the calculator is shown
// at the start; tests open the help window themselves and can therefore check what is still
// closed.
struct HelpWindows : ::testing::Test {
    App app;
    CalculatorWindow& main = app.windows->calculator();
    HelpWindow& help = app.windows->help();
    EstimationManual& estimationManual = app.windows->estimationManual();
    RecorderManual& recorderManual = app.windows->recorderManual();

    void SetUp() override { main.showWindow(); }
};

TEST_F(HelpWindows, F3ShowsTheHelpWindowAgainAfterItWasClosed) {
    EXPECT_EQ(action(&main, "help")->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_FALSE(help.isVisible());
    EXPECT_FALSE(help.hasPage()) << "the static text waits for the first showing";
    trigger(&main, "help");
    ASSERT_TRUE(help.isVisible());
    // The links are reached through the page, so its existence is asserted before
    // recorderManualLink is used.
    ASSERT_TRUE(help.hasPage());
    EXPECT_TRUE(help.recorderManualLink->isVisible());
    const QPoint placed = help.pos();

    EXPECT_TRUE(help.close());
    EXPECT_FALSE(help.isVisible());
    EXPECT_TRUE(main.isVisible()) << "closing the help window must not end the program";

    trigger(&main, "help");
    EXPECT_TRUE(help.isVisible());
    // Closing and showing again must keep the window where it was, not place it anew.
    EXPECT_EQ(help.pos(), placed);
    EXPECT_FALSE(estimationManual.isVisible());
    EXPECT_FALSE(recorderManual.isVisible());
}

// The manuals are opened one after the other, so the checks between the clicks show that a link
// opens its own manual only and that the second leaves the first open.
TEST_F(HelpWindows, EachLinkOpensItsManualBesideTheHelpWindow) {
    trigger(&main, "help");
    EXPECT_EQ(help.recorderManualLink->text(), QStringLiteral("乘方记录器与开方记录器使用手册"));
    EXPECT_EQ(help.estimationManualLink->text(), QStringLiteral("开方估算使用手册"));

    click(help.recorderManualLink);
    EXPECT_TRUE(recorderManual.isVisible());
    EXPECT_FALSE(estimationManual.isVisible());

    click(help.estimationManualLink);
    EXPECT_TRUE(estimationManual.isVisible());
    EXPECT_TRUE(recorderManual.isVisible());
    EXPECT_TRUE(help.isVisible());
    EXPECT_TRUE(main.isVisible());
}

TEST_F(HelpWindows, ClosedManualsOpenAgainFromTheirLinks) {
    trigger(&main, "help");
    click(help.recorderManualLink);
    click(help.estimationManualLink);
    EXPECT_TRUE(recorderManual.close());
    EXPECT_TRUE(estimationManual.close());
    EXPECT_FALSE(recorderManual.isVisible());
    EXPECT_FALSE(estimationManual.isVisible());
    EXPECT_TRUE(help.isVisible());

    // Both manuals are closed at this point and come back one at a time, so a link wired to the
    // wrong manual is noticed.
    click(help.estimationManualLink);
    EXPECT_TRUE(estimationManual.isVisible());
    EXPECT_FALSE(recorderManual.isVisible());
    click(help.recorderManualLink);
    EXPECT_TRUE(recorderManual.isVisible());
}

// Return is tried on one link and Space on the other, covering both keys. Focus is set first, as a
// real key press goes to the focused widget.
TEST_F(HelpWindows, LinksWorkFromTheKeyboard) {
    trigger(&main, "help");
    focus(help.estimationManualLink);
    EXPECT_TRUE(help.estimationManualLink->hasFocus());
    QTest::keyClick(help.estimationManualLink, Qt::Key_Return);
    EXPECT_TRUE(estimationManual.isVisible());
    EXPECT_FALSE(recorderManual.isVisible());

    focus(help.recorderManualLink);
    QTest::keyClick(help.recorderManualLink, Qt::Key_Space);
    EXPECT_TRUE(recorderManual.isVisible());
}

TEST_F(HelpWindows, PressDraggedOffALinkOpensNothing) {
    trigger(&main, "help");
    QTest::mousePress(help.recorderManualLink, Qt::LeftButton);
    // The position is relative to the link, so (-20, -20) lies above and to the left of it. A
    // press counts as a click only when it is also released on the link.
    QTest::mouseRelease(help.recorderManualLink, Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_FALSE(recorderManual.isVisible());
}

} // namespace
} // namespace vantrel
