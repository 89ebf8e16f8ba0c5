/*
 * Turns a label into a link for mouse, keyboard and screen reader, all three ending in the
 * activated signal. The mouse path needs a left press remembered in pressed_ and a release inside
 * the label; the keys and the accessible press action emit at once. The first link constructed
 * also registers the factory that gives links their accessible interface.
 */
#include "help/link_label.h"

#include "ui/fonts.h"

#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace vantrel::help {
namespace {

// What a screen reader sees: a link named by its text, with the press action.
class AccessibleLink : public QAccessibleWidget {
  public:
    explicit AccessibleLink(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    // The press action is added to the base class's own, which doAction still passes on to the
    // base.
    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }
    void doAction(const QString& action) override {
        if (action == pressAction())
            static_cast<LinkLabel*>(widget())->activate();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* accessibleLinkFactory(const QString& className, QObject* object) {
    // The class name is compared before the static_cast, which does no check of its own. Returning
    // null for other objects leaves them to Qt's other factories.
    if (className == QLatin1String(LinkLabel::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new AccessibleLink(static_cast<LinkLabel*>(object));
    return nullptr;
}

} // namespace

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    // A static initialiser runs once, so the factory is installed with the first link and not
    // again for each further one.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleLinkFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setTextFormat(Qt::PlainText);
    setText(text);
    setAccessibleName(text);
    QFont linkFont = songtiFont(12);
    linkFont.setUnderline(true);
    setFont(linkFont);
    setCursor(Qt::PointingHandCursor);
    // The link takes the focus by Tab but not by a click, so clicking it draws no focus frame.
    setFocusPolicy(Qt::TabFocus);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
    setPalette(colours);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    // Each press overwrites the flag, so pressing another button while the left one is held
    // cancels the click.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Like a button: the press and the release both on the link, so a press that is dragged
    // away can still be taken back.
    const bool clicked =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // The flag is cleared on each release and before the signal goes out, so slots run with the
    // press already finished.
    pressed_ = false;
    event->accept();
    if (clicked) emit activated();
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        event->accept();
        emit activated();
        return;
    default:
        // Other keys go to the base class, so that Tab, for example, still moves the focus.
        QLabel::keyPressEvent(event);
    }
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    // The focus frame is drawn after the label, on top of its text.
    if (!hasFocus()) return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = contentsRect();
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

const QPixmap& manualPicture() {
    static const QPixmap picture = [] {
        const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
        // At a ratio of 2 the pixmap has 28×28 device pixels, while the drawing below keeps to
        // 14×14 coordinates. The ratio is read once, on the first call.
        QPixmap pixmap(QSize(14, 14) * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // Cover, page edges along the bottom, and a spine band.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x1f, 0x4e, 0x8c));
        painter.drawRoundedRect(QRectF(2, 1, 10, 11), 1.5, 1.5);
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(3.5, 10, 8, 1.5));
        painter.setBrush(QColor(0xd9, 0x9a, 0x1e));
        painter.drawRect(QRectF(2, 1, 2, 11));
        painter.setPen(QPen(QColor(0x0f, 0x2c, 0x4c), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(2, 1, 10, 12), 1.5, 1.5);
        return pixmap;
    }();
    return picture;
}

} // namespace vantrel::help
