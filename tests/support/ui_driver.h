// Helpers that drive windows the way a user does: focus, typing, clicks and menu items.
#pragma once

#include "app/window_set.h"
#include "support/recording_dialogs.h"

#include <QString>
#include <memory>

class QWidget;
class QAction;

namespace vantrel::testing {

// The whole window set, created as at start-up, answering its boxes from RecordingDialogs.
struct App {
    RecordingDialogs dialogs;
    std::unique_ptr<WindowSet> windows = std::make_unique<WindowSet>(dialogs);
};

// The window with its controls, which it would otherwise build on first showing.
template <typename Window> Window& built(Window& window) {
    window.ensureBuilt();
    return window;
}

// Gives the widget the keyboard focus as a Tab or click would, running its enter steps.
void focus(QWidget* widget);
// Types each character as a separate key press (QChar(8) is Backspace, QChar(13) Enter),
// through the widget's key filter.
void type(QWidget* widget, const QString& text);
// Presses a button with the mouse.
void click(QWidget* button);
// Presses the Menu key with the focus on `widget`, as the X11 platform passes it on: a context
// menu event from the keyboard, delivered as Qt delivers it to the focus.
void pressMenuKey(QWidget* widget);
// Triggers the menu item with this object name in the window.
void trigger(QWidget* window, const char* actionName);
QAction* action(QWidget* window, const char* actionName);

} // namespace vantrel::testing
