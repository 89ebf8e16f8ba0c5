/*
 * Checks the windows an App creates as a set: order, captions, frames, controls built late, and
 * how the calculator's menu shows them and closing hides them. Each test builds its own App, so a
 * window shown or marked in one test does not reach the next. Windows are mostly picked by their
 * position in windows(), which makes the caption table of the first test the key to the numbers
 * used in the others.
 */
#include "calculator/calculator_window.h"
#include "recorder/dialogs/size_dialog.h"
#include "support/ui_driver.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <gtest/gtest.h>

namespace vantrel {
namespace {

using namespace testing;

TEST(WindowSet, CreatesFifteenWindowsInOrderAllHidden) {
    App app;
    const char* const captions[] = {
        "Vantrel V1.2",
        "开方估算 - Vantrel V1.2",
        "乘方记录器 - Vantrel V1.2",
        "开方记录器 - Vantrel V1.2",
        "软件使用帮助 - Vantrel V1.2",
        "请输入",
        "请输入各列的列宽",
        "请输入要添加的行数",
        "请输入要删除的行数",
        "请输入要添加的值与添加值的区域",
        "请输入要添加的值的基数、递增值与添加值的区域",
        "文件属性 - xx记录器 - Vantrel V1.2",
        "开方估算使用手册 - 软件使用帮助 - Vantrel V1.2",
        "乘方记录器与开方记录器使用手册 - 软件使用帮助 - Vantrel V1.2",
        "请输入随机数范围、精确度与添加随机数的区域",
    };
    const auto& windows = app.windows->windows();
    // Asserted rather than expected: the loop indexes captions by window, and one window too many
    // would read past the end of the table.
    ASSERT_EQ(windows.size(), std::size(captions));
    for (std::size_t i = 0; i < windows.size(); ++i) {
        EXPECT_EQ(windows[i]->windowTitle(), QString::fromUtf8(captions[i])) << i;
        EXPECT_FALSE(windows[i]->isVisible()) << i;
    }
    EXPECT_EQ(windows.front().get(), static_cast<WindowBase*>(&app.windows->calculator()));
}

TEST(WindowSet, FramesHaveMinimiseBoxOnlyOnMainWindowsAndFixedSizes) {
    App app;
    const auto& windows = app.windows->windows();
    for (std::size_t i = 0; i < windows.size(); ++i) {
        // By the caption table, 5 to 11 are the input boxes and the file properties window, and 14
        // is the random number box. The manuals at 12 and 13 keep their minimise box. Inserting a
        // window shifts these numbers.
        const bool dialog = (i >= 5 && i <= 11) || i == 14;
        EXPECT_EQ(bool(windows[i]->windowFlags() & Qt::WindowMinimizeButtonHint), !dialog) << i;
        EXPECT_TRUE(windows[i]->windowFlags() & Qt::WindowCloseButtonHint) << i;
        EXPECT_FALSE(windows[i]->windowFlags() & Qt::WindowMaximizeButtonHint) << i;
    }
    EXPECT_EQ(windows[0]->client()->size(), QSize(737, 322));
    EXPECT_EQ(windows[1]->client()->size(), QSize(643, 346));
}

TEST(WindowSet, SecondaryWindowsBuildTheirControlsOnFirstShowing) {
    App app;
    // The one-value dialog is left out: it has a single field and builds it at once.
    const auto& windows = app.windows->windows();
    EXPECT_FALSE(windows[0]->client()->findChildren<QWidget*>().isEmpty());
    for (std::size_t i = 1; i < windows.size(); ++i) {
        WindowBase* window = windows[i].get();
        if (window == static_cast<WindowBase*>(&app.windows->sizeDialog())) continue;
        const std::string caption = window->windowTitle().toStdString();
        // findChildren searches the whole tree below client(), so an empty list means that not
        // even a container exists yet. This has to be checked before showWindow().
        EXPECT_TRUE(window->client()->findChildren<QWidget*>().isEmpty()) << caption;
        window->showWindow();
        EXPECT_FALSE(window->client()->findChildren<QWidget*>().isEmpty()) << caption;
        window->hide();
    }
}

TEST(WindowSet, MenuShowsWindowsModelesslyAndOnlyOnce) {
    App app;
    CalculatorWindow& main = app.windows->calculator();
    main.showWindow();
    const struct {
        const char* action;
        std::size_t window;
        QKeySequence shortcut;
    } items[] = {{"cfrecord", 2, Qt::Key_F5},
                 {"kfrecord", 3, Qt::Key_F6},
                 {"kfinfapp", 1, Qt::Key_F7},
                 {"help", 4, Qt::Key_F3},
                 {"about", 0, Qt::Key_F4}};
    for (const auto& item : items)
        EXPECT_EQ(action(&main, item.action)->shortcut(), item.shortcut);

    trigger(&main, "kfinfapp");
    WindowBase* estimation = app.windows->windows()[1].get();
    EXPECT_TRUE(estimation->isVisible());
    // Triggering the action again must neither hide the window, as a toggle would, nor move it.
    const QPoint placed = estimation->pos();
    trigger(&main, "kfinfapp");
    EXPECT_TRUE(estimation->isVisible());
    EXPECT_EQ(estimation->pos(), placed);
    EXPECT_TRUE(main.isVisible());

    trigger(&main, "cfrecord");
    trigger(&main, "kfrecord");
    trigger(&main, "help");
    EXPECT_TRUE(app.windows->windows()[2]->isVisible());
    EXPECT_TRUE(app.windows->windows()[3]->isVisible());
    EXPECT_TRUE(app.windows->windows()[4]->isVisible());
}

TEST(WindowSet, ClosingASecondaryWindowHidesItAndKeepsIt) {
    App app;
    app.windows->calculator().showWindow();
    trigger(&app.windows->calculator(), "kfinfapp");
    WindowBase* estimation = app.windows->windows()[1].get();
    // A dynamic property lives in the object, so finding 42 after reopening shows that the same
    // window came back. The pointer is also used after close(), which relies on closing not
    // deleting the window.
    estimation->setProperty("marker", 42);
    EXPECT_TRUE(estimation->close());
    EXPECT_FALSE(estimation->isVisible());
    EXPECT_TRUE(app.windows->calculator().isVisible());
    trigger(&app.windows->calculator(), "kfinfapp");
    EXPECT_TRUE(estimation->isVisible());
    EXPECT_EQ(estimation->property("marker").toInt(), 42);
}

TEST(WindowSet, WindowsAreCentredOnFirstShowing) {
    App app;
    CalculatorWindow& main = app.windows->calculator();
    main.showWindow();
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint centre = main.frameGeometry().center();
    // QRect::center() works in whole pixels: columns 0 to 799 give 399, not 399.5. Halving the
    // free space rounds as well, so a small difference is accepted.
    EXPECT_LE(std::abs(centre.x() - desktop.center().x()), 2);
    EXPECT_LE(std::abs(centre.y() - desktop.center().y()), 2);
}

} // namespace
} // namespace vantrel
