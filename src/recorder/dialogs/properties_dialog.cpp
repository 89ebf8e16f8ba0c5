/*
 * Shows a recorder's document properties in editable fields and writes them back when confirmed.
 * Opening sets the caller and the window title; onShow copies the caller's properties into the
 * fields, and from then on edits live in the widgets alone. Confirming builds a new
 * DocumentProperties from them, resetting copies the caller's values in again, and cancelling just
 * hides the window.
 */
#include "recorder/dialogs/properties_dialog.h"

#include "ui/qt_text.h"
#include "ui/widgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vantrel {
namespace {

// Field must be a widget constructible from its parent, as QLineEdit and QPlainTextEdit are.
template <typename Field>
Field* labelledField(QGroupBox* group, const char* name, const QString& caption, QRect geometry) {
    // The 3 px offset centres the 18 px label on a 24 px field; beside the 86 px intro it stays
    // level with the first line.
    QLabel* text = label(group, nullptr, caption, QRect(16, geometry.top() + 3, 44, 18));
    auto* field = new Field(group);
    field->setObjectName(QString::fromLatin1(name));
    field->setAccessibleName(roleOf(caption));
    field->setGeometry(geometry);
    text->setBuddy(field);
    return field;
}

} // namespace

// The title given here is a placeholder that openFrom replaces with one holding the recorder's
// name.
PropertiesDialog::PropertiesDialog(UserDialogs& dialogs)
    : RecorderDialog(dialogs, QStringLiteral("文件属性 - xx记录器 - Vantrel V1.2"), QSize(416, 258),
                     FrameKind::Dialog) {}

void PropertiesDialog::buildContents() {
    group = groupBox(client(), "GroupBox1", QStringLiteral("文件属性"), QRect(8, 4, 400, 246));
    titleField = labelledField<QLineEdit>(group, "titlex", QStringLiteral("标题："), QRect(64, 24, 320, 24));
    subjectField =
        labelledField<QLineEdit>(group, "subjectx", QStringLiteral("主题："), QRect(64, 54, 320, 24));
    authorField = labelledField<QLineEdit>(group, "author", QStringLiteral("作者："), QRect(64, 84, 320, 24));
    introField =
        labelledField<QPlainTextEdit>(group, "intro", QStringLiteral("简介："), QRect(64, 114, 320, 86));
    introField->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the buttons instead of typing a tab into the intro.
    introField->setTabChangesFocus(true);

    // The buttons start 120 px apart, and the last ends at 304 + 80 = 384, level with the right
    // edge of the fields (64 + 320).
    okButton = button(group, "ok", QStringLiteral("确定"), QRect(64, 210, 80, 26));
    cancelButton = button(group, "cancel", QStringLiteral("取消"), QRect(184, 210, 80, 26));
    resetButton = button(group, "reset", QStringLiteral("重置"), QRect(304, 210, 80, 26));
    connect(okButton, &QPushButton::clicked, this, command([this] { onOkClicked(); }));
    connect(cancelButton, &QPushButton::clicked, this, command([this] { onCancelClicked(); }));
    connect(resetButton, &QPushButton::clicked, this, command([this] { onResetClicked(); }));

    chainFocus({titleField, subjectField, authorField, introField, okButton, cancelButton, resetButton});
}

void PropertiesDialog::openFrom(RecorderWindow& recorder) {
    takeCaller(recorder);
    setWindowTitle(
        QStringLiteral("文件属性 - %1 - Vantrel V1.2").arg(QString::fromUtf8(recorder.info().name)));
    // The fields are left to onShow, so nothing above this call needs the controls to exist.
    showWindow();
}

void PropertiesDialog::showProperties(const DocumentProperties& properties) {
    titleField->setText(qt(properties.title));
    subjectField->setText(qt(properties.subject));
    authorField->setText(qt(properties.author));
    introField->setPlainText(qt(properties.intro));
}

void PropertiesDialog::onShow() {
    if (const RecorderWindow* recorder = caller()) showProperties(recorder->shownProperties());
}

void PropertiesDialog::onOkClicked() {
    // With no caller there is nothing to write to, and the click just hides the dialog.
    if (RecorderWindow* recorder = caller()) {
        // An empty title or intro becomes the recorder's name.
        const std::string defaultText = recorder->info().name;
        // Starts from a default value, not from the recorder's current properties, so a member
        // added to DocumentProperties must also be copied here or it reaches setProperties with
        // its default.
        DocumentProperties edited;
        // The test is for length zero: a title of one space is kept as typed. Subject and author
        // below have no fallback and may be empty.
        edited.title = titleField->text().isEmpty() ? defaultText : titleField->text().toStdString();
        edited.intro =
            introField->toPlainText().isEmpty() ? defaultText : introField->toPlainText().toStdString();
        edited.subject = subjectField->text().toStdString();
        edited.author = authorField->text().toStdString();
        recorder->setProperties(edited);
    }
    hide();
}

void PropertiesDialog::onCancelClicked() {
    // The edits stay in the hidden fields, but the recorder never received them, and onShow
    // overwrites them at the next showing.
    hide();
}

void PropertiesDialog::onResetClicked() {
    // Reads the recorder again instead of a saved copy, so the fields return to the last confirmed
    // values. Without a caller they keep their text.
    if (const RecorderWindow* recorder = caller()) showProperties(recorder->shownProperties());
}

} // namespace vantrel
