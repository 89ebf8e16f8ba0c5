// What a screen reader hears of a window's labels, status panels and groups is the text they
// show, in every window and after the text changes.
#include "app/window_set.h"
#include "calculator/calculator_window.h"
#include "recorder/panel_bar.h"
#include "recorder/recorder_window.h"
#include "support/ui_driver.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>

namespace vantrel {
namespace {

using namespace testing;

QString heard(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// What the label shows, as plain text.
QString shown(const QLabel* label) {
    if (label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text()))
        return QTextDocumentFragment::fromHtml(label->text()).toPlainText();
    return label->text();
}

void expectHeardAsShown(WindowBase& window) {
    const std::string caption = window.windowTitle().toStdString();
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->pixmap().isNull()) continue;
        EXPECT_EQ(heard(label).toStdString(), shown(label).toStdString())
            << caption << ": label " << label->objectName().toStdString();
    }
    for (QGroupBox* group : window.findChildren<QGroupBox*>()) {
        if (group->title().isEmpty()) continue;
        EXPECT_EQ(heard(group).toStdString(), group->title().toStdString())
            << caption << ": group " << group->objectName().toStdString();
    }
}

TEST(AccessibleTexts, EveryLabelPanelAndGroupIsHeardAsItIsShown) {
    App app;
    app.windows->calculator().showWindow();
    for (const auto& window : app.windows->windows()) {
        window->showWindow();
        expectHeardAsShown(*window);
    }
}

TEST(AccessibleTexts, StatusPanelsAndTheTitleLineFollowTheirTexts) {
    App app;
    RecorderWindow& power = app.windows->powerRecorder();
    power.showWindow();
    EXPECT_EQ(heard(power.sizeBar->panel(0)), "表格行数：9行");
    EXPECT_EQ(heard(power.titleLabel), "乘方记录器");
    trigger(&power, "addrow");
    power.setTitleLine(QStringLiteral("实验一"));
    EXPECT_EQ(heard(power.sizeBar->panel(0)), "表格行数：10行");
    EXPECT_EQ(heard(power.titleLabel), "实验一");
    // Where a panel or the title line sits stays available as its description.
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(power.sizeBar->panel(0));
    EXPECT_EQ(panel->text(QAccessible::Description), "表格尺寸状态栏 第1栏");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(power.titleLabel)->text(QAccessible::Description),
              "标题");
}

} // namespace
} // namespace vantrel
