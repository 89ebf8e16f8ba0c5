// What a screen reader would get: the accessibility events a test's code sends, recorded, and
// the text interface of a widget read as a screen reader reads it.
#pragma once

#include <QAccessible>
#include <QString>
#include <QStringList>
#include <vector>

class QObject;
class QWidget;

namespace vantrel::testing {

struct AccessibleEvent {
    QAccessible::Event type;
    QObject* object;
    // For text events: where the change or the caret is, and what came and went.
    int position = -1;
    QString inserted;
    QString removed;
    // For a value change: the new value.
    QString value;
};

// Records every accessibility event from its making to its end, with accessibility active as
// when a screen reader runs; only one at a time.
class AccessibleEventRecording {
  public:
    AccessibleEventRecording();
    ~AccessibleEventRecording();
    AccessibleEventRecording(const AccessibleEventRecording&) = delete;
    AccessibleEventRecording& operator=(const AccessibleEventRecording&) = delete;

    const std::vector<AccessibleEvent>& events() const { return events_; }
    // The events of this type sent for `object`.
    std::vector<AccessibleEvent> of(QAccessible::Event type, const QObject* object) const;
    void clear() { events_.clear(); }

  private:
    static void record(QAccessibleEvent* event);
    std::vector<AccessibleEvent> events_;
    QAccessible::UpdateHandler previous_;
    bool wasActive_;
};

QAccessibleTextInterface* textInterfaceOf(QWidget* widget);
// The items a reader gets walking a text from its start with textAtOffset and
// textAfterOffset, as Orca reads line by line or word by word.
QStringList readByItems(QAccessibleTextInterface* text, QAccessible::TextBoundaryType boundary);

// A whole text answered by Qt's own default text interface, which looks at all of the text:
// what a fast interface must answer alike.
class WholeText : public QAccessibleTextInterface {
  public:
    explicit WholeText(QString text) : text_(std::move(text)) {}
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return text_.mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(text_.size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int*, int*) const override { return {}; }

  private:
    QString text_;
};

} // namespace vantrel::testing
