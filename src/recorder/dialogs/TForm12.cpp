/*
 * Edits the title, subject, author and intro kept for one recorder kind. The string recordkind
 * selects the kind, and each handler resolves it anew through namedKind, so the opener has to set
 * it before the form is shown. FormShow copies the stored properties into the fields, okClick
 * writes the fields back and passes the result on to the recorder window, and resetClick refills
 * the fields without storing anything. One set of fields serves both kinds, so it holds the text
 * of the kind filled in last.
 */
#include "recorder/dialogs/TForm12.h"

#include "app/forms.h"
#include "common/qt_text.h"
#include "recorder/RecorderWindow.h"
#include "recorder/dialogs/dialog_parts.h"
#include "recorder/status_texts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vantrel {
namespace {

template <typename Field>
Field* labelledField(QGroupBox* group, const char* name, const QString& caption, QRect geometry) {
    auto* label = new QLabel(caption, group);
    label->setGeometry(16, geometry.top() + 3, 44, 18);
    auto* field = new Field(group);
    field->setObjectName(QString::fromLatin1(name));
    // chopped(1) drops the closing full-width colon of the caption: "标题：" becomes "标题".
    field->setAccessibleName(caption.chopped(1));
    field->setGeometry(geometry);
    label->setBuddy(field);
    return field;
}

QPushButton* button(QGroupBox* group, const char* name, const QString& caption, int left) {
    return dialogButton(group, name, caption, QRect(left, 210, 80, 26));
}

} // namespace

TForm12::TForm12(AppContext& context)
    : FormBase(context, QStringLiteral("文件属性 - xx记录器 - Vantrel V1.2"), QSize(416, 258),
               FrameKind::Dialog) {}

void TForm12::buildContents() {
    GroupBox1 = new QGroupBox(QStringLiteral("文件属性"), client());
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 4, 400, 246);

    titlex = labelledField<QLineEdit>(GroupBox1, "titlex", QStringLiteral("标题："), QRect(64, 24, 320, 24));
    subjectx =
        labelledField<QLineEdit>(GroupBox1, "subjectx", QStringLiteral("主题："), QRect(64, 54, 320, 24));
    author = labelledField<QLineEdit>(GroupBox1, "author", QStringLiteral("作者："), QRect(64, 84, 320, 24));
    intro =
        labelledField<QPlainTextEdit>(GroupBox1, "intro", QStringLiteral("简介："), QRect(64, 114, 320, 86));
    intro->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the buttons instead of typing a tab into the intro.
    intro->setTabChangesFocus(true);

    ok = button(GroupBox1, "ok", QStringLiteral("确定"), 64);
    cancel = button(GroupBox1, "cancel", QStringLiteral("取消"), 184);
    reset = button(GroupBox1, "reset", QStringLiteral("重置"), 304);
    connect(ok, &QPushButton::clicked, this, command([this] { okClick(); }));
    connect(cancel, &QPushButton::clicked, this, command([this] { cancelClick(); }));
    connect(reset, &QPushButton::clicked, this, command([this] { resetClick(); }));

    // Each neighbouring pair is linked in turn, so the seven widgets need six calls, and a new
    // widget only has to be put at its place in this list.
    QWidget* const order[] = {titlex, subjectx, author, intro, ok, cancel, reset};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

const RecorderKindInfo* TForm12::namedKind() const {
    // The UTF-8 copy of recordkind lives only until this statement ends, so the returned info must
    // not point into it.
    return kindForRecordKind(recordkind.toStdString().c_str());
}

void TForm12::FormShow() {
    const RecorderKindInfo* kind = namedKind();
    // With no kind named, the fields keep whatever text they had.
    if (!kind) return;
    const DocumentProperties& shown = properties(kind->kind);
    titlex->setText(qt(shown.title));
    subjectx->setText(qt(shown.subject));
    author->setText(qt(shown.author));
    intro->setPlainText(qt(shown.intro));
}

void TForm12::okClick() {
    if (const RecorderKindInfo* kind = namedKind()) {
        DocumentProperties& stored = properties(kind->kind);
        // Stands in for an empty title or intro: with recordkind "乘方" it reads "乘方记录器". Subject
        // and author get no such default and may be stored empty.
        const std::string defaultText = recordkind.toStdString() + "记录器";
        stored.title = titlex->text().isEmpty() ? defaultText : titlex->text().toStdString();
        stored.intro = intro->toPlainText().isEmpty() ? defaultText : intro->toPlainText().toStdString();
        stored.subject = subjectx->text().toStdString();
        stored.author = author->text().toStdString();
        RecorderWindow* recorder = recorderOf(forms(), kind->kind);
        // The stored title is passed rather than the field's text, so a default put in for an
        // empty field reaches the window too.
        recorder->setTitleLine(qt(stored.title));
        recorder->refreshIntroPanel();
    }
    hide();
}

void TForm12::cancelClick() {
    hide();
}

// Title and intro are read back from what the recorder window holds, the intro by way of
// introFromPanel, while subject and author come from the stored properties. Only the fields
// change; the stored values stay as they are until okClick.
void TForm12::resetClick() {
    const RecorderKindInfo* kind = namedKind();
    if (!kind) return;
    RecorderWindow* recorder = recorderOf(forms(), kind->kind);
    const DocumentProperties& stored = properties(kind->kind);
    titlex->setText(recorder->titleLine());
    intro->setPlainText(qt(introFromPanel(recorder->introPanel().toStdString())));
    subjectx->setText(qt(stored.subject));
    author->setText(qt(stored.author));
}

} // namespace vantrel
