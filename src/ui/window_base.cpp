#include "ui/window_base.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QWindow>

namespace vantrel {

WindowBase::WindowBase(UserDialogs& dialogs, const QString& caption, QSize clientSize, FrameKind frame)
    : QMainWindow(nullptr), dialogs_(dialogs), client_(new QWidget(this)) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (frame == FrameKind::Window)
        flags |= Qt::WindowMinimizeButtonHint;
    else
        flags |= Qt::Dialog;
    setWindowFlags(flags);
    setWindowTitle(caption);
    setCentralWidget(client_);
    setClientSize(clientSize);
}

void WindowBase::setClientSize(QSize size) {
    client_->setFixedSize(size);
    // Fixed border: the window follows its client area and the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    if (scrollArea_) fitToScreen();
}

void WindowBase::makeResizable(QSize minimum) {
    scrollsWhenTooLarge_ = false;
    client_->setMinimumSize(minimum);
    client_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
}

QSize WindowBase::clientRoomOnScreen() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    // Before the window manager has framed the window once, its frame is not known; title bars
    // of common desktops stay within this.
    QMargins frame = windowFrame();
    if (frame.isNull()) frame = QMargins(6, 32, 6, 6);
    QSize room = screen->availableGeometry().size().shrunkBy(frame);
    if (!menuBar()->actions().isEmpty()) room.rheight() -= menuBar()->sizeHint().height();
    return room;
}

void WindowBase::fitToScreen() {
    if (!scrollsWhenTooLarge_ || !QGuiApplication::primaryScreen()) return;
    const QSize room = clientRoomOnScreen();
    const QSize needed = client_->size();
    const bool tooLarge = needed.width() > room.width() || needed.height() > room.height();
    setScrolling(tooLarge);
    if (!tooLarge) return;
    // Room for the scroll bars the view needs, as far as the screen allows.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QSize view = needed;
    if (needed.height() > room.height()) view.rwidth() += bar;
    if (view.width() > room.width()) view.rheight() += bar;
    scrollArea_->setFixedSize(view.boundedTo(room));
}

void WindowBase::setScrolling(bool scrolling) {
    if (scrolling == (scrollArea_ != nullptr)) return;
    if (scrolling) {
        takeCentralWidget();
        scrollArea_ = new QScrollArea;
        scrollArea_->setObjectName(QStringLiteral("scrolledClient"));
        scrollArea_->setFrameShape(QFrame::NoFrame);
        scrollArea_->setWidget(client_);
        setCentralWidget(scrollArea_);
    } else {
        scrollArea_->takeWidget();
        setCentralWidget(client_);
        scrollArea_ = nullptr; // deleted by setCentralWidget as the former central widget
    }
}

void WindowBase::ensureBuilt() {
    if (built_) return;
    built_ = true;
    buildContents();
}

void WindowBase::setVisible(bool visible) {
    // Before Qt shows anything: the new controls are shown, polished and laid out with the
    // window, as if the constructor had created them, and a window too large for the screen
    // gets its scrolling view, sized before it is placed.
    if (visible && !isVisible()) {
        ensureBuilt();
        fitToScreen();
    }
    QMainWindow::setVisible(visible);
}

void WindowBase::showWindow() {
    if (isVisible()) {
        if (isMinimized()) showNormal();
        raise();
        activateWindow();
        return;
    }
    show();
    raise();
    activateWindow();
}

void WindowBase::centreOnDesktop() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect desktop = screen->availableGeometry();
    const QSize outer = frameGeometry().size().expandedTo(sizeHint());
    move(desktop.center() - QPoint(outer.width() / 2, outer.height() / 2));
}

QMargins WindowBase::windowFrame() const {
    // The platform window knows the frame once the window manager has drawn it; the widget's
    // own frame geometry can go on reporting none.
    if (isVisible() && windowHandle()) lastFrame_ = windowHandle()->frameMargins();
    return lastFrame_;
}

void WindowBase::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        if (!placed_) {
            adjustSize();
            centreOnDesktop();
            placed_ = true;
        }
        onShow();
    }
    QMainWindow::showEvent(event);
}

} // namespace vantrel
