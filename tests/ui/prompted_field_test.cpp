/*
 * Drives a PromptedField through focus changes and single key presses and checks its text, colour
 * and blankness. The prompt is real text in the field, so text() returns it while the field is
 * blank, and grey or black tells the two states apart. Tests focus the field before typing, which
 * clears the prompt.
 */
#include "support/ui_driver.h"
#include "ui/prompted_field.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace vantrel {
namespace {

using testing::focus;
using testing::type;

class PromptedFieldTest : public ::testing::Test {
  protected:
    QWidget window;
    // Both widgets are children of window, which deletes them; other is there to take the focus
    // away.
    PromptedField* field = new PromptedField(&window, QStringLiteral("请输入底数"), decimalKeyPasses);
    QLineEdit* other = new QLineEdit(&window);

    QColor colour() const { return field->palette().color(QPalette::Text); }
};

TEST_F(PromptedFieldTest, StartsShowingItsPromptInGrey) {
    EXPECT_EQ(field->text(), "请输入底数");
    EXPECT_EQ(colour(), QColor(128, 128, 128));
    EXPECT_TRUE(field->isBlank());
}

TEST_F(PromptedFieldTest, EnteringClearsAndLeavingEmptyRestores) {
    focus(field);
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(colour(), QColor(Qt::black));
    focus(other);
    EXPECT_EQ(field->text(), "请输入底数");
    EXPECT_EQ(colour(), QColor(128, 128, 128));
}

TEST_F(PromptedFieldTest, LeavingWithTextKeepsItBlack) {
    focus(field);
    type(field, "7");
    focus(other);
    EXPECT_EQ(field->text(), "7");
    EXPECT_EQ(colour(), QColor(Qt::black));
    EXPECT_FALSE(field->isBlank());
}

TEST_F(PromptedFieldTest, LoneMinusIsNotBlank) {
    focus(field);
    type(field, "-");
    focus(other);
    EXPECT_EQ(field->text(), "-");
    EXPECT_FALSE(field->isBlank());
}

TEST_F(PromptedFieldTest, TypingGoesThroughTheKeyFilter) {
    focus(field);
    type(field, "12-");
    EXPECT_EQ(field->text(), "12-");
    // The second minus, the second point, the a, the space and the e are dropped; .3 gets through.
    type(field, "-.3.a e");
    EXPECT_EQ(field->text(), "12-.3");
    type(field, QString(QChar(8)));
    EXPECT_EQ(field->text(), "12-.");
}

TEST_F(PromptedFieldTest, SelectedMinusStillBlocksMinus) {
    focus(field);
    type(field, "-5");
    field->selectAll();
    // The minus is refused though it would replace the selected one. The selection survives, so
    // the 8 then replaces all of -5.
    type(field, "-");
    EXPECT_EQ(field->text(), "-5");
    type(field, "8");
    EXPECT_EQ(field->text(), "8");
}

TEST_F(PromptedFieldTest, ChineseTextIsSwallowedButPastedTextIsNot) {
    focus(field);
    type(field, "五");
    EXPECT_EQ(field->text(), "");
    // insert() sends no key event, so the e is not filtered.
    field->insert(QStringLiteral("1e3"));
    EXPECT_EQ(field->text(), "1e3");
}

TEST(IntegerField, SwallowsSignsPointsLettersAndEnter) {
    QWidget window;
    auto* field = new PromptedField(&window, QStringLiteral("增加多少行？"), integerKeyPasses);
    focus(field);
    type(field, "-1.2a\r3");
    EXPECT_EQ(field->text(), "123");
    // Backspace has to pass the digit filter too.
    type(field, QString(QChar(8)));
    EXPECT_EQ(field->text(), "12");
}

} // namespace
} // namespace vantrel
