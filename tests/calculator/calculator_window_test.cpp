/*
 * Drives the calculator window through simulated focus, typing and clicks, then reads back the
 * result fields and the message boxes recorded in app.dialogs. SetUp shows the window before each
 * test body, and each test has an App of its own, so fields start with their prompts and the box
 * list starts empty. Within one test both carry over from step to step, which is why some checks
 * look at the last box and others first check how many there are.
 */
#include "calculator/calculator_window.h"
#include "support/ui_driver.h"
#include "ui/prompted_field.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace vantrel {
namespace {

using namespace testing;

class CalculatorWindowTest : public ::testing::Test {
  protected:
    // Declared before calculator, whose initializer reads app.windows: members are initialized in
    // declaration order.
    App app;
    CalculatorWindow& calculator = app.windows->calculator();

    void SetUp() override { calculator.showWindow(); }

    // Gives the field the focus before the keys, so the text takes the typed path. Tests that need
    // text put in without keystrokes call setValue instead.
    void enter(PromptedField* field, const QString& text) {
        focus(field);
        type(field, text);
    }
};

TEST_F(CalculatorWindowTest, OpensWithFocusOnTheSquareRootResult) {
    EXPECT_EQ(calculator.focusWidget(), calculator.squareRoot.result);
    EXPECT_EQ(calculator.squareRoot.operand->text(), "请输入被开方数");
}

TEST_F(CalculatorWindowTest, EachButtonWritesItsResult) {
    enter(calculator.squareRoot.operand, "2");
    click(calculator.squareRoot.button);
    EXPECT_EQ(calculator.squareRoot.result->text(), "1.4142135623731");

    enter(calculator.cubeRoot.operand, "-8");
    click(calculator.cubeRoot.button);
    EXPECT_EQ(calculator.cubeRoot.result->text(), "-2");

    // The sign survives a fractional index: 32^(1/2.5) = 2^(5*0.4) = 4, so -32 gives -4.
    enter(calculator.nthRoot.operand, "-32");
    enter(calculator.nthRoot.second, "2.5");
    click(calculator.nthRoot.button);
    EXPECT_EQ(calculator.nthRoot.result->text(), "-4");

    enter(calculator.square.operand, "-3");
    click(calculator.square.button);
    EXPECT_EQ(calculator.square.result->text(), "9");

    enter(calculator.cube.operand, "3");
    click(calculator.cube.button);
    EXPECT_EQ(calculator.cube.result->text(), "27");

    enter(calculator.power.operand, "2");
    enter(calculator.power.second, "10");
    click(calculator.power.button);
    EXPECT_EQ(calculator.power.result->text(), "1024");
    // Checked once at the end, it covers the six clicks above, since boxes accumulate during a
    // test.
    EXPECT_TRUE(app.dialogs.shown.empty());
}

// The operand still shows its prompt as text, yet it has to count as blank rather than as a
// malformed number.
TEST_F(CalculatorWindowTest, UntouchedFieldGivesTheBlankWarning) {
    click(calculator.squareRoot.button);
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.last().title, "警告");
    EXPECT_EQ(app.dialogs.last().icon, MessageIcon::Warning);
    EXPECT_EQ(app.dialogs.last().text, "被开方数不能为空！");
    EXPECT_EQ(calculator.squareRoot.result->text(), "");
}

TEST_F(CalculatorWindowTest, WarningsLeaveTheResultAsItWas) {
    enter(calculator.power.operand, "2");
    enter(calculator.power.second, "3");
    click(calculator.power.button);
    // An ASSERT, because the later check that 8 is still there means nothing unless 8 was written
    // first.
    ASSERT_EQ(calculator.power.result->text(), "8");
    calculator.power.operand->setValue("0");
    calculator.power.second->setValue("0");
    click(calculator.power.button);
    EXPECT_EQ(app.dialogs.last().text, "底数和指数不能同时为0！");
    EXPECT_EQ(calculator.power.result->text(), "8");

    enter(calculator.nthRoot.operand, "-16");
    enter(calculator.nthRoot.second, "4");
    click(calculator.nthRoot.button);
    EXPECT_EQ(app.dialogs.last().text, "当根指数为偶数时，被开方数不能小于0！");
    // The radicand is still -16 and 0 is even too, so the zero index has to be reported ahead of
    // the even-index warning.
    calculator.nthRoot.second->setValue("0");
    click(calculator.nthRoot.button);
    EXPECT_EQ(app.dialogs.last().text, "根指数不能为0！");
}

TEST_F(CalculatorWindowTest, FailuresShowTheErrorBoxWithAFullStop) {
    enter(calculator.square.operand, "12-");
    click(calculator.square.button);
    EXPECT_EQ(app.dialogs.last().title, "Vantrel");
    EXPECT_EQ(app.dialogs.last().icon, MessageIcon::Error);
    EXPECT_EQ(app.dialogs.last().text, "'12-' is not a valid floating point value.");

    // -2 has no real square root, and nothing earlier in this test wrote to the power result, so
    // it has to stay empty.
    enter(calculator.power.operand, "-2");
    enter(calculator.power.second, "0.5");
    click(calculator.power.button);
    EXPECT_EQ(app.dialogs.last().text, "Invalid floating point operation.");
    EXPECT_EQ(calculator.power.result->text(), "");

    calculator.square.operand->setValue("1E200"); // pasted: the key filter never sees it
    // 1E200 squared is 1E400, past the largest double of about 1.8E308.
    click(calculator.square.button);
    EXPECT_EQ(app.dialogs.last().text, "Floating point overflow.");
}

TEST_F(CalculatorWindowTest, PressingTwiceWritesTheSameResult) {
    enter(calculator.cube.operand, "1.1");
    click(calculator.cube.button);
    const QString first = calculator.cube.result->text();
    // Spoils the result field so that the second press has to write it again; without this, a
    // press that did nothing would pass too.
    calculator.cube.result->setText("edited by hand");
    click(calculator.cube.button);
    EXPECT_EQ(calculator.cube.result->text(), first);
    EXPECT_EQ(first, "1.331");
}

TEST_F(CalculatorWindowTest, AboutBoxShowsFiveLines) {
    trigger(&calculator, "about");
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.last().title, "关于本软件");
    EXPECT_EQ(app.dialogs.last().icon, MessageIcon::Information);
    // The lines are separated by carriage returns, so five lines hold four of them.
    EXPECT_EQ(app.dialogs.last().text.count('\r'), 4);
}

// An accessible name is the group's title, a space and the label of the field or button, which
// keeps apart labels that recur in several groups.
TEST_F(CalculatorWindowTest, FieldsAndButtonsHaveAccessibleNames) {
    EXPECT_EQ(calculator.square.operand->accessibleName(), "平方计算 底数");
    EXPECT_EQ(calculator.nthRoot.second->accessibleName(), "开方根计算 根指数");
    EXPECT_EQ(calculator.power.result->accessibleName(), "乘方计算 幂");
    EXPECT_EQ(calculator.squareRoot.button->accessibleName(), "平方根计算 计算");
}

} // namespace
} // namespace vantrel
