/*
 * Collects the widths of the four table columns and writes them into the layout of the recorder
 * that opened the dialog. openFrom keeps the caller's unit name and words three of the prompts
 * after that recorder's column titles; infookClick finds the recorder by that name and has all
 * four texts checked together against the table width. The order given by fields() is the column
 * order throughout, so a field's index is also the index of its width.
 */
#include "recorder/dialogs/TForm7.h"

#include "app/forms.h"
#include "common/prompted_field.h"
#include "recorder/RecorderWindow.h"
#include "recorder/dialogs/dialog_parts.h"
#include "recorder/dialogs/row_layout_rules.h"

#include <QGroupBox>
#include <QPushButton>

namespace vantrel {

namespace {

PromptedField* widthField(QGroupBox* group, const char* name, const QString& prompt, int row) {
    auto* field = new PromptedField(group, prompt, integerKeyPasses);
    field->setObjectName(QString::fromLatin1(name));
    field->setAccessibleName(prompt.mid(3)); // "编号列的列宽": the prompt without "请输入"
    // Rows are 30 px apart, starting at 24: row 3 lands at 24 + 3 * 30 = 114.
    field->setGeometry(16, 24 + row * 30, 200, 24);
    return field;
}

// The design texts of col2..col4; every opening replaces them.
const QString kLongDesignPrompt = QStringLiteral("请输入xxxx列的列宽");
const QString kShortDesignPrompt = QStringLiteral("请输入xxx列的列宽");

} // namespace

TForm7::TForm7(AppContext& context)
    : FormBase(context, QStringLiteral("请输入各列的列宽"), QSize(340, 222), FrameKind::Dialog) {}

void TForm7::buildContents() {
    GroupBox1 =
        dialogGroup(client(), "GroupBox1", QStringLiteral("在这里输入各列的列宽"), QRect(8, 6, 324, 208));
    col1 = widthField(GroupBox1, "col1", QStringLiteral("请输入编号列的列宽"), 0);
    col2 = widthField(GroupBox1, "col2", kLongDesignPrompt, 1);
    col3 = widthField(GroupBox1, "col3", kShortDesignPrompt, 2);
    col4 = widthField(GroupBox1, "col4", kShortDesignPrompt, 3);
    infook = dialogButton(GroupBox1, "infook", QStringLiteral("确定"), QRect(228, 23, 80, 26));
    inforeset = dialogButton(GroupBox1, "inforeset", QStringLiteral("重置"), QRect(228, 53, 80, 26));
    infodefault = dialogButton(GroupBox1, "infodefault", QStringLiteral("默认"), QRect(228, 83, 80, 26));
    addNote(GroupBox1, 16, 148, QStringLiteral("列宽的单位为像素，列宽不能为0，且总和不可超过表格"),
            QStringLiteral("宽度。"));
    connect(infook, &QPushButton::clicked, this, command([this] { infookClick(); }));
    connect(inforeset, &QPushButton::clicked, this, command([this] { inforesetClick(); }));
    connect(infodefault, &QPushButton::clicked, this, command([this] { infodefaultClick(); }));
    QWidget* const order[] = {col1, col2, col3, col4, infook, inforeset, infodefault};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TForm7::openFrom(RecorderWindow& recorder) {
    // The field pointers are null until buildContents has run, so this has to come before the
    // prompts are set.
    ensureBuilt();
    callerunit = QString::fromUtf8(recorder.info().callerUnit);
    // The list outlives each use, so without clearing it the titles of the former opener would
    // stay in front and be the ones used below.
    colnames.clear();
    for (const char* title : recorder.info().columnTitles)
        colnames << QString::fromUtf8(title);
    // colnames[0] belongs to fields()[1], that is col2, because col1 is the number column with a
    // fixed prompt. At least three titles are needed. col1 is not touched here and keeps the text
    // and prompt it had.
    for (int i = 0; i < 3; ++i) {
        PromptedField* field = fields()[static_cast<std::size_t>(i + 1)];
        field->setPrompt(QStringLiteral("请输入%1列的列宽").arg(colnames[i]));
        field->setAccessibleName(field->prompt().mid(3));
        field->showPrompt();
    }
    showForm();
}

void TForm7::infookClick() {
    if (RecorderWindow* recorder = recorderFor(forms(), callerunit)) {
        // Both arrays are declared outside the loop so that their strings are still alive when the
        // check reads widthFields.
        std::array<std::string, 4> texts, prompts;
        std::array<WidthField, 4> widthFields;
        for (std::size_t i = 0; i < 4; ++i) {
            texts[i] = fields()[i]->text().toStdString();
            prompts[i] = fields()[i]->prompt().toStdString();
            widthFields[i] = {texts[i], prompts[i]};
        }
        // The widths are replaced in one assignment after the check has returned, so a check that
        // throws leaves the former widths in place.
        recorder->table().layout.columnWidths =
            checkColumnWidths(widthFields, recorder->table().layout.width);
        recorder->applyLayout();
        recorder->refreshColumnWidthPanels();
    }
    // Hiding and emptying happen even when no recorder was found; in that case the typed widths
    // are dropped unchecked.
    hide();
    for (PromptedField* field : fields())
        field->clear();
}

void TForm7::inforesetClick() {
    // Emptied as they are: no prompt comes back and the colours stay.
    for (PromptedField* field : fields())
        field->clear();
}

void TForm7::infodefaultClick() {
    // The colours stay, so a field that showed its grey prompt shows the width in grey.
    const char* const defaults[] = {"30", "120", "120", "180"};
    // The defaults add up to 30 + 120 + 120 + 180 = 450 px. They are only filled in; the table
    // changes when infookClick accepts them, under the same check as typed widths.
    for (std::size_t i = 0; i < 4; ++i)
        fields()[i]->setText(QString::fromLatin1(defaults[i]));
}

} // namespace vantrel
