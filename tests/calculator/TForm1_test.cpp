/*
 * Drives the calculator form as a user does, typing into fields and clicking buttons, then reads
 * the result fields and the message boxes recorded in app.dialogs. The fixture is built anew for
 * each test, so fields start out untouched and the list of boxes starts empty. Within a test both
 * carry over, which lets a later click show that an earlier result was kept.
 */
#include "calculator/TForm1.h"
#include "common/prompted_field.h"
#include "support/ui_driver.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace vantrel {
namespace {

using namespace testing;

class CalculatorWindow : public ::testing::Test {
  protected:
    App app;
    // Refers to a form reached through app, so app has to be declared first: members are
    // initialised in order of declaration.
    TForm1& form = *app.forms().Form1;

    void SetUp() override { form.showForm(); }

    // For a field's first value in a test. Later changes go through setValue, which replaces the
    // text without passing the key filter.
    void enter(PromptedField* field, const QString& text) {
        focus(field);
        type(field, text);
    }
};

TEST_F(CalculatorWindow, OpensWithFocusOnTheSquareRootResult) {
    // Asked of the form, not of QApplication, so the answer does not depend on the window being
    // active.
    EXPECT_EQ(form.focusWidget(), form.Asqrt);
    EXPECT_EQ(form.Aextracted->text(), "请输入被开方数");
}

TEST_F(CalculatorWindow, EachButtonWritesItsResult) {
    enter(form.Aextracted, "2");
    click(form.Acal);
    EXPECT_EQ(form.Asqrt->text(), "1.4142135623731");

    enter(form.Bextracted, "-8");
    click(form.Bcal);
    EXPECT_EQ(form.Bcoert->text(), "-2");

    enter(form.Cextracted, "-32");
    enter(form.Ctime, "2.5");
    click(form.Ccal);
    EXPECT_EQ(form.Crt->text(), "-4");

    enter(form.Dbase, "-3");
    click(form.Dcal);
    EXPECT_EQ(form.Dmi->text(), "9");

    enter(form.Ebase, "3");
    click(form.Ecal);
    EXPECT_EQ(form.Emi->text(), "27");

    enter(form.Fbase, "2");
    enter(form.Ftime, "10");
    click(form.Fcal);
    EXPECT_EQ(form.Fmi->text(), "1024");
    // One check covers all six calculations, since the list of boxes grows over the whole test.
    EXPECT_TRUE(app.dialogs.shown.empty());
}

TEST_F(CalculatorWindow, UntouchedFieldGivesTheBlankWarning) {
    click(form.Acal);
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.last().title, "警告");
    EXPECT_EQ(app.dialogs.last().icon, MessageIcon::Warning);
    EXPECT_EQ(app.dialogs.last().text, "被开方数不能为空！");
    EXPECT_EQ(form.Asqrt->text(), "");
}

TEST_F(CalculatorWindow, WarningsLeaveTheResultAsItWas) {
    enter(form.Fbase, "2");
    enter(form.Ftime, "3");
    click(form.Fcal);
    ASSERT_EQ(form.Fmi->text(), "8");
    form.Fbase->setValue("0");
    form.Ftime->setValue("0");
    click(form.Fcal);
    EXPECT_EQ(app.dialogs.last().text, "底数和指数不能同时为0！");
    EXPECT_EQ(form.Fmi->text(), "8");

    enter(form.Cextracted, "-16");
    enter(form.Ctime, "4");
    click(form.Ccal);
    EXPECT_EQ(app.dialogs.last().text, "当根指数为偶数时，被开方数不能小于0！");
    // The radicand is still -16, so the warning about a zero index must come before the one about
    // even indexes, which 0 would also meet.
    form.Ctime->setValue("0");
    click(form.Ccal);
    EXPECT_EQ(app.dialogs.last().text, "根指数不能为0！");
}

TEST_F(CalculatorWindow, FailuresShowTheErrorBoxWithAFullStop) {
    enter(form.Dbase, "12-");
    click(form.Dcal);
    EXPECT_EQ(app.dialogs.last().title, "Vantrel");
    EXPECT_EQ(app.dialogs.last().icon, MessageIcon::Error);
    // The failure's own text has no full stop; the box adds it. Warnings are shown as they are,
    // ending in their own exclamation mark.
    EXPECT_EQ(app.dialogs.last().text, "'12-' is not a valid floating point value.");

    enter(form.Fbase, "-2");
    enter(form.Ftime, "0.5");
    click(form.Fcal);
    EXPECT_EQ(app.dialogs.last().text, "Invalid floating point operation.");
    EXPECT_EQ(form.Fmi->text(), "");

    form.Dbase->setValue("1E200"); // pasted: the key filter never sees it
    click(form.Dcal);
    EXPECT_EQ(app.dialogs.last().text, "Floating point overflow.");
}

TEST_F(CalculatorWindow, PressingTwiceWritesTheSameResult) {
    enter(form.Ebase, "1.1");
    click(form.Ecal);
    const QString first = form.Emi->text();
    // Overwriting the result shows that the second click works from Ebase again and not from what
    // the result field holds.
    form.Emi->setText("edited by hand");
    click(form.Ecal);
    EXPECT_EQ(form.Emi->text(), first);
    EXPECT_EQ(first, "1.331");
}

TEST_F(CalculatorWindow, AboutBoxShowsFiveLines) {
    trigger(&form, "about");
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.last().title, "关于本软件");
    EXPECT_EQ(app.dialogs.last().icon, MessageIcon::Information);
    EXPECT_EQ(app.dialogs.last().text.count('\r'), 4);
}

TEST_F(CalculatorWindow, FieldsAndButtonsHaveAccessibleNames) {
    EXPECT_EQ(form.Dbase->accessibleName(), "平方计算 底数");
    EXPECT_EQ(form.Ctime->accessibleName(), "开方根计算 根指数");
    EXPECT_EQ(form.Fmi->accessibleName(), "乘方计算 幂");
    EXPECT_EQ(form.Acal->accessibleName(), "平方根计算 计算");
}

} // namespace
} // namespace vantrel
