/*
 * An event filter swallows the widget's Shift+F10 press and sends it a context menu event in its
 * place.
 */
#include "ui/keyboard_menu.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace vantrel {
namespace {

class ShiftF10Menu final : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Shift must be the only modifier: Ctrl+Shift+F10 passes on to the widget.
        if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier) return false;
        auto* widget = static_cast<QWidget*>(watched);
        // Where Qt opens the Menu key's menu.
        const QPoint at = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at), key->modifiers());
        QCoreApplication::sendEvent(widget, &menu);
        return true;
    }
};

} // namespace

void openContextMenuOnShiftF10(QWidget* widget) {
    // The widget is the filter's parent and deletes it, so the filter never outlives what it
    // watches.
    widget->installEventFilter(new ShiftF10Menu(widget));
}

} // namespace vantrel
