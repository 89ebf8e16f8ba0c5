/*
 * Carries out the dialog interface with Qt's own modal dialogs. Messages and questions get their
 * box from makeMessageBox and run it with exec, so a call returns only once the user has answered.
 * Opening and saving share runFileDialog, which starts from the caller's request and writes the
 * filter the user left selected back into it, so a request kept by the caller remembers that
 * choice.
 */
#include "ui/message_box.h"
#include "ui/user_dialogs.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>

namespace vantrel {
namespace {

QMessageBox::Icon toQtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    }
    // Reached only by a value outside the enum; the switch has no default, so a compiler can warn
    // of an unhandled new icon.
    return QMessageBox::NoIcon;
}

std::optional<QString> runFileDialog(QWidget* parent, FileRequest& request, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    // A save must accept a name that does not exist yet, so mustExist counts only when opening.
    dialog.setFileMode(mode == QFileDialog::AcceptSave || !request.mustExist ? QFileDialog::AnyFile
                                                                             : QFileDialog::ExistingFile);
    dialog.setNameFilters(request.filters);
    // A remembered filter is used only while the list still holds it: with filters {A, B} and
    // selectedFilter C, the dialog starts on A.
    if (!request.filters.isEmpty())
        dialog.selectNameFilter(request.filters.contains(request.selectedFilter) ? request.selectedFilter
                                                                                 : request.filters.front());
    dialog.setDefaultSuffix(request.defaultSuffix);
    // The program asks nothing before replacing a file; the user picked it on purpose.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
    // Cancelling returns before the request is written to, so the earlier filter choice stands.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    request.selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().front();
}

} // namespace

// Building is kept apart from running so that a caller can still change the buttons before exec.
// The caller owns the box even though it has a parent.
std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, MessageIcon icon, const QString& title,
                                            const QString& text, QMessageBox::StandardButtons buttons) {
    QString lines = text;
    // The pair must be replaced first, or each "\r\n" would end as two line breaks. "a\r\nb\rc"
    // becomes "a\nb\nc".
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return std::make_unique<QMessageBox>(toQtIcon(icon), title, lines, buttons, parent);
}

void QtUserDialogs::message(QWidget* parent, MessageIcon icon, const QString& title, const QString& text) {
    makeMessageBox(parent, icon, title, text, QMessageBox::Ok)->exec();
}

bool QtUserDialogs::question(QWidget* parent, const QString& title, const QString& text) {
    // Closing the box with Esc counts as Cancel and gives false.
    return makeMessageBox(parent, MessageIcon::Information, title, text,
                          QMessageBox::Ok | QMessageBox::Cancel)
               ->exec() == QMessageBox::Ok;
}

bool QtUserDialogs::warningQuestion(QWidget* parent, const QString& text) {
    const auto box = makeMessageBox(parent, MessageIcon::Warning, QStringLiteral("警告"), text,
                                    QMessageBox::Yes | QMessageBox::No);
    // Named here, not left to a translation that may be missing.
    box->button(QMessageBox::Yes)->setText(QStringLiteral("是"));
    box->button(QMessageBox::No)->setText(QStringLiteral("否"));
    // Enter pressed at once then answers 否, so agreeing takes a deliberate choice.
    box->setDefaultButton(QMessageBox::No);
    return box->exec() == QMessageBox::Yes;
}

std::optional<QString> QtUserDialogs::openFile(QWidget* parent, FileRequest& request) {
    return runFileDialog(parent, request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtUserDialogs::saveFile(QWidget* parent, FileRequest& request) {
    return runFileDialog(parent, request, QFileDialog::AcceptSave);
}

} // namespace vantrel
