// The look the windows are designed in holds on any desktop: another style or a dark palette
// gives way to Fusion and its light palette, and message boxes keep their lines.
#include "calculator/calculations.h"
#include "ui/look.h"
#include "ui/message_box.h"
#include "ui/prompted_field.h"
#include "ui/qt_text.h"

#include <QApplication>
#include <QLabel>
#include <QStyle>
#include <QStyleFactory>
#include <gtest/gtest.h>

namespace vantrel {
namespace {

class DesignLook : public ::testing::Test {
  protected:
    // Whatever a test leaves behind, the next one starts from the program's look.
    void TearDown() override { applyDesignLook(*qApp); }
};

QPalette darkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(25, 25, 25));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(50, 50, 50));
    dark.setColor(QPalette::ButtonText, Qt::white);
    return dark;
}

TEST_F(DesignLook, ADarkDesktopAndAnotherStyleGiveWayToFusionInLight) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QApplication::setPalette(darkPalette());
    applyDesignLook(*qApp);

    EXPECT_EQ(QApplication::style()->name(), "fusion");
    PromptedField field(nullptr, QStringLiteral("请输入底数"));
    field.setValue(QStringLiteral("2"));
    const QPalette shown = field.palette();
    // Black typed text on a light field, light windows with dark text.
    EXPECT_EQ(shown.color(QPalette::Text), QColor(Qt::black));
    EXPECT_GT(shown.color(QPalette::Base).lightness(), 200);
    EXPECT_GT(QApplication::palette().color(QPalette::Window).lightness(), 200);
    EXPECT_LT(QApplication::palette().color(QPalette::WindowText).lightness(), 60);
    EXPECT_LT(QApplication::palette().color(QPalette::ButtonText).lightness(), 60);
    // Every role is the program's own: a role left open would be taken from the desktop's
    // palette, which is how a dark desktop theme used to come through.
    const QPalette set = QApplication::palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            EXPECT_TRUE(set.isBrushSet(QPalette::ColorGroup(group), QPalette::ColorRole(role)))
                << group << " " << role;
}

TEST_F(DesignLook, TheAboutBoxShowsFiveLinesOnEveryStyle) {
    for (const char* style : {"Fusion", "Windows"}) {
        QApplication::setStyle(QStyleFactory::create(QString::fromLatin1(style)));
        const auto box = makeMessageBox(nullptr, MessageIcon::Information, QStringLiteral("关于本软件"),
                                        qt(aboutText()), QMessageBox::Ok);
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr) << style;
        EXPECT_EQ(label->text().split(QLatin1Char('\n')).size(), 5) << style;
        EXPECT_GE(label->sizeHint().height(), 5 * label->fontMetrics().lineSpacing()) << style;
    }
}

} // namespace
} // namespace vantrel
