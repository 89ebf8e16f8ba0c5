#include "ui/window_base.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QShowEvent>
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
}

void WindowBase::ensureBuilt() {
    if (built_) return;
    built_ = true;
    buildContents();
}

void WindowBase::setVisible(bool visible) {
    // Before Qt shows anything: the new controls are shown, polished and laid out with the
    // window, as if the constructor had created them.
    if (visible) ensureBuilt();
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
