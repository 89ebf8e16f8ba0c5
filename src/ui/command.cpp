#include "ui/command.h"

#include "common/failure.h"
#include "common/progress.h"
#include "ui/user_dialogs.h"

#include <new>

namespace vantrel {

void runCommand(UserDialogs& dialogs, QWidget* parent, const std::function<void()>& command) {
    try {
        command();
    } catch (const Cancelled&) {
        // The user stopped it; the command has left things as it says it does.
    } catch (const Warning& warning) {
        dialogs.warning(parent, QString::fromStdString(warning.what()));
    } catch (const std::bad_alloc&) {
        dialogs.error(parent, QStringLiteral("Out of memory"));
    } catch (const std::exception& failure) {
        dialogs.error(parent, QString::fromStdString(failure.what()));
    }
}

} // namespace vantrel
