#include "estimation/squeeze_picture_window.h"

#include "estimation/squeeze_picture.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace vantrel {
namespace {

// A scroll area that asks for the size the window chose for it: QScrollArea alone would ask
// for a few hundred pixels whatever it holds, and the window takes the size it asks for when
// it is first shown.
class FittingScrollArea : public QScrollArea {
  public:
    using QScrollArea::QScrollArea;
    void setFittedSize(QSize size) {
        fitted_ = size;
        updateGeometry();
    }
    QSize sizeHint() const override { return fitted_.isValid() ? fitted_ : QScrollArea::sizeHint(); }

  private:
    QSize fitted_;
};

} // namespace

SqueezePictureWindow::SqueezePictureWindow(UserDialogs& dialogs)
    : PictureWindow(dialogs, QStringLiteral("图示 - 根的估算 - Vantrel V1.2"), QSize(320, 200),
                    QStringLiteral("图示")) {
    scroll = new FittingScrollArea(client());
    scroll->setObjectName(QStringLiteral("squeezescroll"));
    scroll->setAlignment(Qt::AlignCenter);
    scroll->setBackgroundRole(QPalette::Base);
    picture = new SqueezePicture(scroll);
    scroll->setWidget(picture);
    auto* layout = new QVBoxLayout(client());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

PictureView* SqueezePictureWindow::pictureView() const {
    return picture;
}

void SqueezePictureWindow::showReport(SqueezeReport report) {
    picture->setReport(std::move(report));
    fitToPicture();
    scroll->ensureVisible(0, 0);
    const bool first = !placed_;
    showWindow();
    // Once shown, the window's frame may be known, and a window's first showing holds it to
    // two thirds of the screen: it is fitted again, and centred at that size the first time.
    fitToPicture();
    if (first) {
        centreOnDesktop();
        placed_ = true;
    }
    keepOnScreen();
}

void SqueezePictureWindow::fitToPicture() {
    // Reports differ in their number of steps, ladders and digits: the window fits each new
    // picture whole, as far as the screen has room, and scrolls the rest.
    const QSize room = clientRoomOnScreen();
    const int frame = 2 * scroll->frameWidth();
    const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QSize wanted = picture->sizeHint() + QSize(frame, frame);
    const bool tooHigh = wanted.height() > room.height();
    if (tooHigh) wanted.rwidth() += bar;
    if (wanted.width() > room.width()) {
        wanted.rheight() += bar;
        if (!tooHigh && wanted.height() > room.height()) wanted.rwidth() += bar;
    }
    const QSize client = wanted.boundedTo(room).expandedTo(this->client()->minimumSize());
    static_cast<FittingScrollArea*>(scroll)->setFittedSize(client);
    setClientArea(client);
}

void SqueezePictureWindow::setClientArea(QSize size) {
    // The layouts keep the hints of the first picture until they are told: the window is sized
    // from the client area it is to have.
    client()->layout()->invalidate();
    resize(size + QSize(0, menuBar()->sizeHint().height()));
}

void SqueezePictureWindow::keepOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect desktop = screen->availableGeometry();
    const QRect outer = frameGeometry();
    QPoint at = outer.topLeft();
    at.setX(
        std::clamp(at.x(), desktop.left(), std::max(desktop.left(), desktop.right() + 1 - outer.width())));
    at.setY(
        std::clamp(at.y(), desktop.top(), std::max(desktop.top(), desktop.bottom() + 1 - outer.height())));
    if (at != outer.topLeft()) move(at);
}

} // namespace vantrel
