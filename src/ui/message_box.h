// The program's message boxes as the real UserDialogs shows them.
#pragma once

#include "ui/user_dialogs.h"

#include <QMessageBox>
#include <memory>

namespace vantrel {

// A modal box with the icon, title, text and buttons given. Its text keeps its lines on every
// style: a lone carriage return, which the about box's lines are separated by, is shown as a
// line break.
std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, MessageIcon icon, const QString& title,
                                            const QString& text, QMessageBox::StandardButtons buttons);

} // namespace vantrel
