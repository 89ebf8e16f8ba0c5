// The one place where a command's warnings and failures are caught and shown.
#pragma once

#include <functional>

class QWidget;

namespace vantrel {

class UserDialogs;

// Runs a user command. A Warning it throws is shown in the "警告" box, any other failure in
// the error box; either way the command ends there and keeps what it had already changed.
void runCommand(UserDialogs& dialogs, QWidget* parent, const std::function<void()>& command);

} // namespace vantrel
