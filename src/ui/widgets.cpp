/*
 * Creates controls as children of the given parent, which deletes them with itself; the returned
 * pointers are for further set-up and own nothing. Positions are absolute, with no layout to move
 * the controls later. The compound builders, labelledIntegerField and addNote, are put together
 * from label and promptedField, and addMenu turns a table of items into actions whose handlers
 * pass through the window's command().
 */
#include "ui/widgets.h"

#include "ui/prompted_field.h"
#include "ui/window_base.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

namespace vantrel {

namespace {
constexpr int kLabelHeight = 16;
constexpr int kNoteLineHeight = 15;
} // namespace

QGroupBox* groupBox(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(QString::fromLatin1(name));
    // The constructor has set the visible title already; this call adds the accessible name that
    // goes with it.
    setGroupTitle(group, caption);
    group->setGeometry(geometry);
    return group;
}

void setGroupTitle(QGroupBox* group, const QString& title) {
    group->setTitle(title);
    // Without a name of its own a group box is announced by the title of the group around it.
    group->setAccessibleName(title);
}

QLabel* label(QWidget* parent, const char* name, const QString& text, QRect geometry) {
    auto* created = new QLabel(text, parent);
    if (name) created->setObjectName(QString::fromLatin1(name));
    created->setGeometry(geometry);
    return created;
}

PromptedField* promptedField(QWidget* parent, const char* name, const QString& prompt, KeyFilter filter,
                             const QString& accessibleName, QRect geometry) {
    auto* field = new PromptedField(parent, prompt, filter);
    field->setObjectName(QString::fromLatin1(name));
    field->setAccessibleName(accessibleName);
    field->setGeometry(geometry);
    return field;
}

QString roleOf(const QString& labelText) {
    // The full-width colon is a single QChar, so chopping one removes exactly it: "数量：" gives
    // "数量", and a text without the colon comes back unchanged.
    return labelText.endsWith(QStringLiteral("：")) ? labelText.chopped(1) : labelText;
}

PromptedField* labelledIntegerField(QWidget* parent, const char* name, const QString& text,
                                    const QString& prompt, QRect geometry) {
    // `geometry` is the field's alone, so the caller must leave 18 pixels free above it. For a
    // field at top 50 the label runs from 32 to 48, with a gap of 2.
    QLabel* caption =
        label(parent, nullptr, text,
              QRect(geometry.left(), geometry.top() - kLabelHeight - 2, geometry.width(), kLabelHeight));
    PromptedField* field = promptedField(parent, name, prompt, integerKeyPasses, roleOf(text), geometry);
    // The buddy can be set only once the field exists; an access key in the label's text then
    // moves the focus to the field.
    caption->setBuddy(field);
    return field;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                    const QString& accessibleName) {
    auto* created = new QPushButton(caption, parent);
    created->setObjectName(QString::fromLatin1(name));
    created->setAccessibleName(accessibleName.isEmpty() ? caption : accessibleName);
    created->setGeometry(geometry);
    // Enter in a field confirms nothing; only a click or the button's own key does.
    created->setAutoDefault(false);
    return created;
}

void addNote(QGroupBox* group, int left, int top, const QString& firstLine, const QString& secondLine) {
    // The width is read from the group once, so the group must have its geometry before this call.
    // In a group 300 wide with left 12, both labels become 280 wide and end 8 pixels short of its
    // edge.
    QLabel* heading = label(group, "noticeTitle", QStringLiteral("注意："),
                            QRect(left, top, group->width() - left - 8, kLabelHeight));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);

    // With top 20 the text starts at 38 and is 32 high, two lines of 15 and 2 to spare; a line
    // that wraps or a third line would not fit.
    QLabel* note =
        label(group, "noticeText", firstLine + '\n' + secondLine,
              QRect(left, top + kLabelHeight + 2, group->width() - left - 8, 2 * kNoteLineHeight + 2));
    note->setAccessibleDescription(QStringLiteral("注意"));
}

QString twoLines(const char* first, const char* second) {
    return QString::fromUtf8(first) + '\n' + QString::fromUtf8(second);
}

// Links must be made front to back, because setTabOrder moves its second widget to just behind the
// first. For {a, b, c} it links a to b, then b to c; in the reverse order, placing b behind a
// would pull it away from c.
void chainFocus(std::initializer_list<QWidget*> order) {
    QWidget* previous = nullptr;
    for (QWidget* widget : order) {
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void addMenu(WindowBase& window, const char* name, const char* caption,
             std::initializer_list<MenuItem> items) {
    QMenu* menu = window.menuBar()->addMenu(QString::fromUtf8(caption));
    menu->setObjectName(QString::fromLatin1(name));
    for (const MenuItem& item : items) {
        QAction* action = menu->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        action->setShortcut(item.shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        // With the window as the connection's context, the handler is no longer called once the
        // window is gone.
        QObject::connect(action, &QAction::triggered, &window, window.command(item.handler));
    }
}

} // namespace vantrel
