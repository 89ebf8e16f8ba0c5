// The progress of long work: nothing for quick work, then a modal dialog whose 取消 stops the
// work at its next report.
#include "ui/progress_dialog.h"

#include "support/accessibility.h"

#include <QAccessible>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <gtest/gtest.h>

namespace vantrel {
namespace {

TEST(ProgressDialogTest, QuickWorkShowsNothing) {
    ProgressDialog progress(nullptr, QStringLiteral("正在打开记录文件……"));
    for (int done = 0; done <= 100; ++done)
        progress.reach(done, 100);
    EXPECT_EQ(progress.dialog(), nullptr);
}

TEST(ProgressDialogTest, SlowWorkShowsAModalDialogWhoseCancelStopsIt) {
    ProgressDialog progress(nullptr, QStringLiteral("正在打开记录文件……"), 20);
    progress.reach(1, 10);
    EXPECT_EQ(progress.dialog(), nullptr);
    QThread::msleep(30);
    progress.reach(2, 10);
    QProgressDialog* shown = progress.dialog();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->labelText(), "正在打开记录文件……");
    EXPECT_EQ(shown->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(shown->findChild<QPushButton*>()->text(), "取消");
    EXPECT_GT(shown->value(), 0);

    shown->cancel();
    QThread::msleep(60);
    EXPECT_THROW(progress.reach(3, 10), Cancelled);
}

// A screen reader hears what is being done, and how far it has come as its bar moves.
TEST(ProgressDialogTest, AScreenReaderHearsWhatIsDoneAndHowFar) {
    testing::AccessibleEventRecording recording;
    ProgressDialog progress(nullptr, QStringLiteral("正在读取估算结果……"), 0);
    progress.reach(1, 4);
    QProgressDialog* shown = progress.dialog();
    ASSERT_NE(shown, nullptr);
    auto* bar = shown->findChild<QProgressBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(shown)->text(QAccessible::Description),
              "正在读取估算结果……");
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(bar);
    EXPECT_EQ(heard->text(QAccessible::Name), "正在读取估算结果……");
    // A reader speaks the value as the part of the way from the least to the greatest: 24%.
    QAccessibleValueInterface* value = heard->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(100 * value->currentValue().toInt() / value->maximumValue().toInt(), 24);
    EXPECT_FALSE(recording.of(QAccessible::ValueChanged, bar).empty());
}

} // namespace
} // namespace vantrel
