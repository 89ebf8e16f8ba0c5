#include "support/ui_driver.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

namespace vantrel::testing {

void focus(QWidget* widget) {
    // The offscreen platform has no active window to hand out focus; deliver the focus
    // change directly, the previous focus widget leaving first.
    QWidget* window = widget->window();
    if (!window->isVisible()) window->show();
    QApplication::setActiveWindow(window);
    widget->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
}

namespace {
Qt::Key keyFor(QChar c) {
    if (c == QChar(8)) return Qt::Key_Backspace;
    if (c == QChar(13)) return Qt::Key_Return;
    if (c.unicode() < 128 && c.isPrint()) return Qt::Key(c.toUpper().unicode());
    return Qt::Key_unknown;
}
} // namespace

void type(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, keyFor(c), Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, keyFor(c), Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

void click(QWidget* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

void pressMenuKey(QWidget* widget) {
    // Whatever the platform still has to deliver (a popup's closing) comes first.
    QWindowSystemInterface::flushWindowSystemEvents();
    focus(widget);
    QWindow* window = widget->window()->windowHandle();
    // Where the mouse happens to be: Qt opens the menu at the focus's cursor instead.
    const QPoint mouse(1, 1);
    QWindowSystemInterface::handleContextMenuEvent(window, false, mouse, window->mapToGlobal(mouse),
                                                   Qt::NoModifier);
    QWindowSystemInterface::flushWindowSystemEvents();
}

QAction* action(QWidget* window, const char* actionName) {
    auto* found = window->findChild<QAction*>(QString::fromLatin1(actionName));
    EXPECT_NE(found, nullptr) << "no menu item " << actionName;
    return found;
}

void trigger(QWidget* window, const char* actionName) {
    if (QAction* item = action(window, actionName)) item->trigger();
}

} // namespace vantrel::testing
