/*
 * Collects the widths of the number column and three titled columns for the recorder that opened
 * the dialog. openFrom notes the caller through takeCaller and words three prompts after its
 * column titles; onOkClicked fetches the recorder back with caller(), has the four texts checked
 * against the table width and hands over the result in one call. The array widthFields is in
 * column order, which the prompts, the defaults and the check all rely on.
 */
#include "recorder/dialogs/column_widths_dialog.h"

#include "recorder/row_layout_rules.h"
#include "ui/prompted_field.h"
#include "ui/widgets.h"

#include <QGroupBox>
#include <QPushButton>

namespace vantrel {

namespace {

// The design texts of the fields of columns 1 to 3; every opening replaces them.
const QString kLongDesignPrompt = QStringLiteral("请输入xxxx列的列宽");
const QString kShortDesignPrompt = QStringLiteral("请输入xxx列的列宽");

// What a screen reader calls a width field: its prompt without "请输入".
QString roleOfPrompt(const QString& prompt) {
    // The prefix "请输入" is three characters long, so "请输入编号列的列宽" gives "编号列的列宽". A prompt worded
    // without that prefix would lose the start of its own text.
    return prompt.mid(3);
}

} // namespace

ColumnWidthsDialog::ColumnWidthsDialog(UserDialogs& dialogs)
    : RecorderDialog(dialogs, QStringLiteral("请输入各列的列宽"), QSize(340, 222), FrameKind::Dialog) {}

void ColumnWidthsDialog::buildContents() {
    group = groupBox(client(), "GroupBox1", QStringLiteral("在这里输入各列的列宽"), QRect(8, 6, 324, 208));
    const char* const names[] = {"col1", "col2", "col3", "col4"};
    const QString prompts[] = {QStringLiteral("请输入编号列的列宽"), kLongDesignPrompt, kShortDesignPrompt,
                               kShortDesignPrompt};
    for (int i = 0; i < 4; ++i) {
        // The tops are 30 px apart: 24, 54, 84 and 114 for i = 0 to 3.
        widthFields[i] = promptedField(group, names[i], prompts[i], integerKeyPasses,
                                       roleOfPrompt(prompts[i]), QRect(16, 24 + i * 30, 200, 24));
    }
    okButton = button(group, "infook", QStringLiteral("确定"), QRect(228, 23, 80, 26));
    resetButton = button(group, "inforeset", QStringLiteral("重置"), QRect(228, 53, 80, 26));
    defaultButton = button(group, "infodefault", QStringLiteral("默认"), QRect(228, 83, 80, 26));
    addNote(group, 16, 148, QStringLiteral("列宽的单位为像素，列宽不能为0，且总和不可超过表格"),
            QStringLiteral("宽度。"));
    connect(okButton, &QPushButton::clicked, this, command([this] { onOkClicked(); }));
    connect(resetButton, &QPushButton::clicked, this, command([this] { onResetClicked(); }));
    connect(defaultButton, &QPushButton::clicked, this, command([this] { onDefaultClicked(); }));
    chainFocus({widthFields[0], widthFields[1], widthFields[2], widthFields[3], okButton, resetButton,
                defaultButton});
}

void ColumnWidthsDialog::openFrom(RecorderWindow& recorder) {
    // widthFields holds null pointers until the contents are built, and the loop below
    // dereferences them.
    ensureBuilt();
    takeCaller(recorder);
    // The names are kept after use, so they are emptied before those of the new opener are
    // appended.
    columnNames_.clear();
    for (const char* title : recorder.info().columnTitles)
        columnNames_ << QString::fromUtf8(title);
    // Name i goes to field i + 1, since field 0 is the number column, whose prompt is fixed. The
    // recorder has to supply at least three titles. Field 0 is not reset here and keeps its text.
    for (int i = 0; i < 3; ++i) {
        PromptedField* field = widthFields[static_cast<std::size_t>(i + 1)];
        field->setPrompt(QStringLiteral("请输入%1列的列宽").arg(columnNames_[i]));
        field->setAccessibleName(roleOfPrompt(field->prompt()));
        field->showPrompt();
    }
    showWindow();
}

void ColumnWidthsDialog::onOkClicked() {
    if (RecorderWindow* recorder = caller()) {
        std::array<PromptedText, 4> texts;
        for (std::size_t i = 0; i < texts.size(); ++i)
            texts[i] = widthFields[i]->promptedText();
        // The check finishes before setColumnWidths is called, so if it throws, the recorder keeps
        // its widths and the dialog is neither hidden nor emptied.
        recorder->setColumnWidths(checkColumnWidths(texts, recorder->table().layout.width));
    }
    hide();
    // Runs without a caller too: the entries are then discarded with no check.
    for (PromptedField* field : widthFields)
        field->clear();
}

void ColumnWidthsDialog::onResetClicked() {
    // Emptied as they are: no prompt comes back and the colours stay.
    for (PromptedField* field : widthFields)
        field->clear();
}

void ColumnWidthsDialog::onDefaultClicked() {
    // The colours stay, so a field that showed its grey prompt shows the width in grey.
    const char* const defaults[] = {"30", "120", "120", "180"};
    // The four defaults total 450 px and only fill the fields; the recorder gets them through
    // onOkClicked, where they are checked against its table width like typed ones.
    for (std::size_t i = 0; i < 4; ++i)
        widthFields[i]->setText(QString::fromLatin1(defaults[i]));
}

} // namespace vantrel
