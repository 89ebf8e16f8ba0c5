/*
 * Implements adding and deleting rows as one dialog whose wording and start field come from a
 * table chosen by the action. openFrom builds the controls, binds the caller and writes its
 * current row into the start field. A click passes both texts through the check for the action,
 * applies the checked result to the caller, then hides the dialog and empties the fields.
 */
#include "recorder/dialogs/rows_dialog.h"

#include "common/number_text.h"
#include "recorder/row_layout_rules.h"
#include "ui/prompted_field.h"
#include "ui/qt_text.h"
#include "ui/widgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace vantrel {
namespace {

// The texts are UTF-8 and are converted with fromUtf8 where they are used; the name is handed on
// unconverted as the control's name.
struct RowsField {
    const char* name;
    const char* label;
    const char* prompt;
};

// What the two dialogs say and do.
struct RowsDialogTexts {
    const char* caption;
    const char* groupCaption;
    RowsField first;
    RowsField second;
    const char* buttonCaption;
    const char* noteLines[2];
    // The field the opener writes the current row into.
    bool startIsFirst;
};

const RowsDialogTexts& textsOf(RowsAction action) {
    // Both tables are static because callers keep a reference to the result, which must outlive
    // this call.
    static const RowsDialogTexts add{
        "请输入要添加的行数",
        "在这里输入要添加的行数",
        {"addcount", "添加的行数：", "增加多少行？"},
        {"addlocation", "添加行的起始位置：", "从第几行开始添加？"},
        "添加",
        {"添加的行数和添加行的起始位置均不能为0，添加行的起", "始位置不能大于表格总行数。"},
        false,
    };
    static const RowsDialogTexts remove{
        "请输入要删除的行数",
        "在这里输入要删除的行数",
        {"addbegin", "删除行的起始位置：", "哪一行开始删除？"},
        {"addend", "删除行的结束位置：", "删除到哪一行？"},
        "删除",
        {"删除行的起始位置和结束位置均不能为0，均不能大于表", "格总行数。"},
        true,
    };
    // Any action other than Add gets the delete texts, so a third action would need its own table
    // and branch here.
    return action == RowsAction::Add ? add : remove;
}

PromptedField* rowsField(QGroupBox* group, const RowsField& field, int top) {
    return labelledIntegerField(group, field.name, QString::fromUtf8(field.label),
                                QString::fromUtf8(field.prompt), QRect(16, top, 200, 24));
}

} // namespace

RowsDialog::RowsDialog(UserDialogs& dialogs, RowsAction action)
    : RecorderDialog(dialogs, QString::fromUtf8(textsOf(action).caption), QSize(340, 216), FrameKind::Dialog),
      action_(action) {}

void RowsDialog::buildContents() {
    const RowsDialogTexts& texts = textsOf(action_);
    group = groupBox(client(), "GroupBox1", QString::fromUtf8(texts.groupCaption), QRect(8, 6, 324, 202));
    firstField = rowsField(group, texts.first, 40);
    secondField = rowsField(group, texts.second, 90);
    // Starts 1 px above the second field, which centres the 26 px button on that 24 px field.
    actionButton = button(group, "add", QString::fromUtf8(texts.buttonCaption), QRect(228, 89, 80, 26));
    addNote(group, 16, 124, QString::fromUtf8(texts.noteLines[0]), QString::fromUtf8(texts.noteLines[1]));
    rowTotalLabel = label(group, "Label2", QStringLiteral("当前表格的总行数"), QRect(16, 178, 292, 16));
    setRowTotalLabel(rowTotalLabel);
    connect(actionButton, &QPushButton::clicked, this, command([this] { onActionClicked(); }));
    chainFocus({firstField, secondField, actionButton});
}

void RowsDialog::openFrom(RecorderWindow& recorder) {
    // The controls must exist before takeCaller writes the row total and before the start field is
    // filled.
    ensureBuilt();
    takeCaller(recorder);
    // The opener writes the start without touching its colour.
    PromptedField* start = textsOf(action_).startIsFirst ? firstField : secondField;
    start->setText(qt(integerText(recorder.currentRow())));
    showWindow();
}

void RowsDialog::onActionClicked() {
    RecorderWindow* recorder = caller();
    // The checks below run even without a caller and then receive a null table; the insertion or
    // deletion itself is skipped.
    const RecordTable* table = recorder ? &recorder->table() : nullptr;
    const std::string first = firstField->text().toStdString();
    const std::string second = secondField->text().toStdString();
    if (action_ == RowsAction::Add) {
        // The first text is the count and the second the position, whereas deletion reads them as
        // first and last row. The check comes before any change, so if it throws, the table is
        // untouched and the dialog keeps its texts.
        const RowInsertion insertion = checkRowInsertion(first, second, rowTotal(), table);
        if (recorder) recorder->insertRows(insertion.at, insertion.count);
    } else {
        const RowRange range = checkRowDeletion(first, second, rowTotal(), table);
        if (recorder) recorder->deleteRows(range.first, range.last);
    }
    // Reached after a normal return from the steps above, with or without a caller.
    hide();
    // Emptied without the prompt: it comes back once the field has had the focus and lost it.
    firstField->clear();
    secondField->clear();
}

} // namespace vantrel
