/*
 * Captures the accessibility events Qt sends during a test and reads a widget's text the way a
 * screen reader does. While an AccessibleEventRecording lives, its static handler stands in for
 * Qt's update handler and the platform is told that accessibility is active; the destructor puts
 * both back. The handler finds its recording through one file-wide pointer, which is why two
 * recordings must not overlap.
 */
#include "support/accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace vantrel::testing {
namespace {
// Qt's handler is a plain function without a context argument, so this is its only way to the
// object. Null whenever nothing is being recorded.
AccessibleEventRecording* recording = nullptr;

// Qt passes events on only while its platform says a screen reader listens; the offscreen
// platform never says so by itself.
void setPlatformAccessibilityActive(bool active) {
    if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(active);
}

} // namespace

// The old state is read before the constructor body switches accessibility on; read later, it
// would always be true and the destructor could not restore it.
AccessibleEventRecording::AccessibleEventRecording() : wasActive_(QAccessible::isActive()) {
    recording = this;
    previous_ = QAccessible::installUpdateHandler(&AccessibleEventRecording::record);
    setPlatformAccessibilityActive(true);
}

AccessibleEventRecording::~AccessibleEventRecording() {
    QAccessible::installUpdateHandler(previous_);
    setPlatformAccessibilityActive(wasActive_);
    recording = nullptr;
}

void AccessibleEventRecording::record(QAccessibleEvent* event) {
    if (!recording) return;
    // The event belongs to its sender, so what a test may need is copied out now. The previous
    // handler is not called on.
    AccessibleEvent seen{event->type(), event->object(), -1, {}, {}, {}};
    switch (event->type()) {
    case QAccessible::TextInserted: {
        const auto* insert = static_cast<QAccessibleTextInsertEvent*>(event);
        seen.position = insert->changePosition();
        seen.inserted = insert->textInserted();
        break;
    }
    case QAccessible::TextRemoved: {
        const auto* remove = static_cast<QAccessibleTextRemoveEvent*>(event);
        seen.position = remove->changePosition();
        seen.removed = remove->textRemoved();
        break;
    }
    case QAccessible::TextUpdated: {
        const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
        seen.position = update->changePosition();
        seen.inserted = update->textInserted();
        seen.removed = update->textRemoved();
        break;
    }
    case QAccessible::TextCaretMoved:
        seen.position = static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition();
        break;
    // AccessibleEvent has no field for a selection's end, so it travels as decimal text in
    // inserted: a selection from 3 to 7 gives position 3 and inserted "7".
    case QAccessible::TextSelectionChanged: {
        const auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
        seen.position = selection->selectionStart();
        seen.inserted = QString::number(selection->selectionEnd());
        break;
    }
    case QAccessible::ValueChanged:
        seen.value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
        break;
    // Other events are kept too, with only their type and object set.
    default:
        break;
    }
    recording->events_.push_back(seen);
}

std::vector<AccessibleEvent> AccessibleEventRecording::of(QAccessible::Event type,
                                                          const QObject* object) const {
    std::vector<AccessibleEvent> found;
    for (const AccessibleEvent& event : events_)
        if (event.type == type && event.object == object) found.push_back(event);
    return found;
}

QAccessibleTextInterface* textInterfaceOf(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->textInterface() : nullptr;
}

QStringList readByItems(QAccessibleTextInterface* text, QAccessible::TextBoundaryType boundary) {
    QStringList items;
    int start = 0;
    int end = 0;
    items << text->textAtOffset(0, boundary, &start, &end);
    const int count = text->characterCount();
    // Each step asks for the item after the start of the last one and moves start and end along. A
    // text of 5 characters whose items end at 3 and 5 is done after two.
    while (end < count) {
        const int before = end;
        items << text->textAfterOffset(start, boundary, &start, &end);
        // A reader that got nothing further would stop.
        if (end <= before) break;
    }
    return items;
}

} // namespace vantrel::testing
