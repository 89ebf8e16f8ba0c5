/*
 * Puts one full-width value field above the shared row and column controls and hands its text to
 * fillWithValue. The value is passed as text, with no number conversion here, and is emptied only
 * after a successful fill, so a refused entry stays in place for correction.
 */
#include "recorder/dialogs/value_fill_dialog.h"

#include "ui/prompted_field.h"
#include "ui/widgets.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace vantrel {

ValueFillDialog::ValueFillDialog(UserDialogs& dialogs)
    : FillDialog(dialogs, QStringLiteral("请输入要添加的值与添加值的区域"), QSize(420, 240),
                 QStringLiteral("在这里输入要添加的值与添加值的区域")) {}

void ValueFillDialog::createControls() {
    valueLabel = label("addvaluex", QStringLiteral("添加的值："), QRect(16, 26, 200, 16));
    valueField = field("addvalue", valueLabel, QStringLiteral("请输入要添加的值"), decimalKeyPasses,
                       QRect(16, 44, 372, 24));
    createRowFields(80);
    createColumnChoice(132, blockedKeyPasses);
    createAttention(168);
    rowRuleNote = label("Label1", QStringLiteral("添加值的起始行和结束行均不能为0或大于表格的总行数。"),
                        QRect(16, 186, 372, 16));
    createRowTotalLabel("Label2", 204);
    chainFocus({valueField, firstRowField, lastRowField, columnList, addButton});
}

void ValueFillDialog::openingSteps() {
    // Only the colour is set, not the text. The field exists by now because openFrom builds the
    // controls before it runs this step.
    valueField->setTextColor(PromptedField::promptColor());
}

void ValueFillDialog::onAddClicked() {
    const ValueFill fields{valueField->promptedText(), rowFields()};
    if (fillCaller(StepKind::ValueFill, [&](const FillTarget& target) { fillWithValue(target, fields); }))
        // Emptied, not prompted: the prompt comes back once the field has had the focus.
        valueField->clear();
}

} // namespace vantrel
