// What every window's layout must keep on any screen: controls inside the frames of their
// groups, headings whose glyphs are not cut off, and windows larger than the screen that
// scroll instead of running off it.
#include "app/window_set.h"
#include "calculator/calculator_window.h"
#include "help/help_window.h"
#include "help/recorder_manual.h"
#include "recorder/windows/recorder_window.h"
#include "support/ui_driver.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace vantrel {
namespace {

using namespace testing;

class WindowLayout : public ::testing::Test {
  protected:
    App app;

    void SetUp() override {
        for (const auto& window : app.windows->windows())
            window->showWindow();
    }
};

TEST_F(WindowLayout, NoControlRunsOverTheBorderOfItsGroup) {
    for (const auto& window : app.windows->windows()) {
        for (const QGroupBox* group : window->findChildren<QGroupBox*>()) {
            // The frame's lines are the group's outermost pixels.
            const QRect inside = group->rect().adjusted(1, 1, -1, -1);
            for (const QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!child->isVisibleTo(group)) continue;
                // An empty label draws nothing: the single-value dialog's note is empty until the
                // first opening gives the group the room for it.
                if (const auto* label = qobject_cast<const QLabel*>(child); label && label->text().isEmpty())
                    continue;
                EXPECT_TRUE(inside.contains(child->geometry()))
                    << window->windowTitle().toStdString() << ": " << child->objectName().toStdString()
                    << " in " << group->objectName().toStdString();
            }
        }
    }
}

// The rows a label's text is drawn on, top and bottom.
std::pair<int, int> inkRows(QLabel* label) {
    QImage image(label->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    label->render(&image);
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 160) {
                if (top < 0) top = y;
                bottom = y;
                break;
            }
        }
    }
    return {top, bottom};
}

TEST_F(WindowLayout, HeadingsShowTheirGlyphsWhole) {
    for (const auto& window : app.windows->windows()) {
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (label->font().pixelSize() < 16 || label->text().isEmpty() ||
                label->frameShape() != QFrame::NoFrame)
                continue;
            const auto [top, bottom] = inkRows(label);
            // A glyph touching the label's first or last row has lost what lay beyond it.
            EXPECT_GT(top, 0) << window->windowTitle().toStdString() << ": " << label->text().toStdString();
            EXPECT_LT(bottom, label->height() - 1)
                << window->windowTitle().toStdString() << ": " << label->text().toStdString();
        }
    }
}

TEST_F(WindowLayout, AWindowLargerThanTheScreenScrollsItsContent) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const auto& window : app.windows->windows()) {
        const std::string caption = window->windowTitle().toStdString();
        const QSize client = window->client()->size();
        const bool fits = client.width() < screen.width() - 40 && client.height() < screen.height() - 60;
        if (window.get() == &app.windows->powerRecorder() || window.get() == &app.windows->rootRecorder())
            continue;
        if (fits) {
            EXPECT_FALSE(window->scrollsItsContent()) << caption;
            continue;
        }
        // The window stays on the screen; its content keeps its size and scrolls.
        EXPECT_TRUE(window->scrollsItsContent()) << caption;
        EXPECT_LE(window->width(), screen.width()) << caption;
        EXPECT_LE(window->height(), screen.height()) << caption;
        auto* view = window->findChild<QScrollArea*>();
        ASSERT_NE(view, nullptr) << caption;
        EXPECT_EQ(view->widget(), window->client()) << caption;
        EXPECT_GT(view->verticalScrollBar()->maximum(), 0) << caption;
    }
}

TEST_F(WindowLayout, TheRecorderManualScrollsOnASmallScreenOnly) {
    // 984 x 758 of text, wider than the offscreen screen of these tests.
    WindowBase& manual = app.windows->recorderManual();
    ASSERT_LT(QGuiApplication::primaryScreen()->availableGeometry().width(), 984);
    EXPECT_TRUE(manual.scrollsItsContent());
    EXPECT_EQ(manual.client()->size(), QSize(984, 758));
    EXPECT_FALSE(app.windows->help().scrollsItsContent());
}

} // namespace
} // namespace vantrel
