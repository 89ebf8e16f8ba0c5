// The builders every window lays its controls out with, in client pixels: group boxes,
// labels, prompted fields, buttons, the bold "注意：" note and menus. Each gives the control
// its short name as objectName, so tests and the behaviour texts can find it. A screen reader
// announces a label or group by the text it shows; what the text is for, where it says more,
// is the label's accessible description.
#pragma once

#include "common/key_filters.h"

#include <QKeySequence>
#include <QRect>
#include <QString>
#include <functional>
#include <initializer_list>

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace vantrel {

class PromptedField;
class WindowBase;

QGroupBox* groupBox(QWidget* parent, const char* name, const QString& caption, QRect geometry);
// A new title, which a screen reader announces too.
void setGroupTitle(QGroupBox* group, const QString& title);

// A label; an empty name leaves it unnamed.
QLabel* label(QWidget* parent, const char* name, const QString& text, QRect geometry);

// A prompted field (an empty prompt gives none) whose typed keys go through `filter`.
PromptedField* promptedField(QWidget* parent, const char* name, const QString& prompt, KeyFilter filter,
                             const QString& accessibleName, QRect geometry);

// What a field's label says of it: the label's text without its closing "：".
QString roleOf(const QString& labelText);

// An integer field with its prompt; the label (ending in "：") stands on the line above.
PromptedField* labelledIntegerField(QWidget* parent, const char* name, const QString& label,
                                    const QString& prompt, QRect geometry);

// A button; a screen reader announces `accessibleName`, or the caption when that is empty.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                    const QString& accessibleName = {});

// "注意：" in bold at (left, top) with the two note lines below it.
void addNote(QGroupBox* group, int left, int top, const QString& firstLine, const QString& secondLine);

// The two-line texts of notes and notices.
QString twoLines(const char* first, const char* second);

// Runs `order` through Tab, in the order given.
void chainFocus(std::initializer_list<QWidget*> order);

// One item of a window's menu bar: its object name, caption with access key, shortcut and
// command. The command runs through the window's command guard.
struct MenuItem {
    const char* name;
    const char* caption;
    QKeySequence shortcut;
    std::function<void()> handler;
};

// Adds a menu of these items to the window's menu bar. Shortcuts work wherever the focus is
// in the window, an open cell editor included.
void addMenu(WindowBase& window, const char* name, const char* caption,
             std::initializer_list<MenuItem> items);

} // namespace vantrel
