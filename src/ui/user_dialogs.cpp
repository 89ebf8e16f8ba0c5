/*
 * Routes both fixed kinds of box through the virtual message(), so whichever implementation is in
 * use receives them there with icon and title set.
 */
#include "ui/user_dialogs.h"

#include "common/failure.h"

namespace vantrel {

void UserDialogs::warning(QWidget* parent, const QString& text) {
    message(parent, MessageIcon::Warning, QStringLiteral("警告"), text);
}

void UserDialogs::error(QWidget* parent, const QString& failureMessage) {
    message(parent, MessageIcon::Error, QStringLiteral("Vantrel"),
            QString::fromStdString(errorBoxText(failureMessage.toStdString())));
}

} // namespace vantrel
