// Opening the help window and the two manuals: F3, the two links, closing and reopening.
#include "app/forms.h"
#include "calculator/TForm1.h"
#include "help/TForm5.h"
#include "help/TForm51.h"
#include "help/TForm52.h"
#include "help/link_label.h"
#include "support/ui_driver.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace vantrel {
namespace {

using namespace testing;

struct HelpWindows : ::testing::Test {
    App app;
    TForm1& main = *app.forms().Form1;
    TForm5& help = *app.forms().Form5;
    TForm51& estimationManual = *app.forms().Form51;
    TForm52& recorderManual = *app.forms().Form52;

    void SetUp() override { main.showForm(); }
};

TEST_F(HelpWindows, F3ShowsTheHelpWindowAgainAfterItWasClosed) {
    EXPECT_EQ(action(&main, "help")->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_FALSE(help.isVisible());
    EXPECT_FALSE(help.hasPage()) << "the static text waits for the first showing";
    trigger(&main, "help");
    ASSERT_TRUE(help.isVisible());
    ASSERT_TRUE(help.hasPage());
    EXPECT_TRUE(help.Label11->isVisible());
    const QPoint placed = help.pos();

    EXPECT_TRUE(help.close());
    EXPECT_FALSE(help.isVisible());
    EXPECT_TRUE(main.isVisible()) << "closing the help window must not end the program";

    trigger(&main, "help");
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.pos(), placed);
    EXPECT_FALSE(estimationManual.isVisible());
    EXPECT_FALSE(recorderManual.isVisible());
}

TEST_F(HelpWindows, EachLinkOpensItsManualBesideTheHelpWindow) {
    trigger(&main, "help");
    EXPECT_EQ(help.Label11->text(), QStringLiteral("乘方记录器与开方记录器使用手册"));
    EXPECT_EQ(help.Label19->text(), QStringLiteral("开方估算使用手册"));

    click(help.Label11);
    EXPECT_TRUE(recorderManual.isVisible());
    EXPECT_FALSE(estimationManual.isVisible());

    click(help.Label19);
    EXPECT_TRUE(estimationManual.isVisible());
    EXPECT_TRUE(recorderManual.isVisible());
    EXPECT_TRUE(help.isVisible());
    EXPECT_TRUE(main.isVisible());
}

TEST_F(HelpWindows, ClosedManualsOpenAgainFromTheirLinks) {
    trigger(&main, "help");
    click(help.Label11);
    click(help.Label19);
    EXPECT_TRUE(recorderManual.close());
    EXPECT_TRUE(estimationManual.close());
    EXPECT_FALSE(recorderManual.isVisible());
    EXPECT_FALSE(estimationManual.isVisible());
    EXPECT_TRUE(help.isVisible());

    click(help.Label19);
    EXPECT_TRUE(estimationManual.isVisible());
    EXPECT_FALSE(recorderManual.isVisible());
    click(help.Label11);
    EXPECT_TRUE(recorderManual.isVisible());
}

TEST_F(HelpWindows, LinksWorkFromTheKeyboard) {
    trigger(&main, "help");
    focus(help.Label19);
    EXPECT_TRUE(help.Label19->hasFocus());
    QTest::keyClick(help.Label19, Qt::Key_Return);
    EXPECT_TRUE(estimationManual.isVisible());
    EXPECT_FALSE(recorderManual.isVisible());

    focus(help.Label11);
    QTest::keyClick(help.Label11, Qt::Key_Space);
    EXPECT_TRUE(recorderManual.isVisible());
}

TEST_F(HelpWindows, PressDraggedOffALinkOpensNothing) {
    trigger(&main, "help");
    QTest::mousePress(help.Label11, Qt::LeftButton);
    QTest::mouseRelease(help.Label11, Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_FALSE(recorderManual.isVisible());
}

} // namespace
} // namespace vantrel
