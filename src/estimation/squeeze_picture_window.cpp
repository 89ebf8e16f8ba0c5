#include "estimation/squeeze_picture_window.h"

#include "estimation/squeeze_picture.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace vantrel {
namespace {

// As large as the picture, as far as a common screen allows; QScrollArea alone would ask for
// a few hundred pixels whatever it holds.
class FittingScrollArea : public QScrollArea {
  public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override {
        const int frame = 2 * frameWidth();
        const QSize largest(960, 640);
        QSize wanted = widget() ? widget()->sizeHint() + QSize(frame, frame) : largest;
        const int bar = verticalScrollBar()->sizeHint().width();
        if (wanted.height() > largest.height()) wanted.rwidth() += bar;
        if (wanted.width() > largest.width()) wanted.rheight() += bar;
        return wanted.boundedTo(largest);
    }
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
    // Reports differ in their number of steps and ladders: the window fits each new picture.
    // The layouts keep the hints of the first picture until they are told, the main window's
    // longer than that: the window is sized from the client's.
    scroll->updateGeometry();
    client()->layout()->invalidate();
    QSize size = client()->sizeHint() + QSize(0, menuBar()->sizeHint().height());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 2 / 3);
    resize(size);
    scroll->ensureVisible(0, 0);
    showWindow();
}

} // namespace vantrel
