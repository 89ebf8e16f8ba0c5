/*
 * Lays out a base value, an operator and an increment above the shared row and column controls,
 * and hands their texts to fillIncrementing. With base 5, "×" and increment 2, a run of three rows
 * becomes 5, 10, 20. The base is emptied after a successful fill, while the operator and the
 * increment stay for the next one.
 */
#include "recorder/dialogs/incrementing_fill_dialog.h"

#include "ui/prompted_field.h"
#include "ui/widgets.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace vantrel {

IncrementingFillDialog::IncrementingFillDialog(UserDialogs& dialogs)
    : FillDialog(dialogs, QStringLiteral("请输入要添加的值的基数、递增值与添加值的区域"), QSize(420, 258),
                 QStringLiteral("在这里输入要添加的值的基数、递增值与添加值的区域")) {}

void IncrementingFillDialog::createControls() {
    baseLabel = label("addvaluex", QStringLiteral("添加的值的基数："), QRect(16, 26, 176, 16));
    baseField = field("addvalue", baseLabel, QStringLiteral("请输入要添加的值的基数"), decimalKeyPasses,
                      QRect(16, 44, 176, 24));
    incrementLabel = label("addbatchx", QStringLiteral("添加的值的递增值："), QRect(212, 26, 176, 16));
    operatorList = list("addbatchy", QStringLiteral("递增符号"), blockedKeyPasses, QRect(212, 44, 56, 24));
    // Plus, hyphen-minus, multiplication sign and division sign.
    operatorList->addItems(
        {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("×"), QStringLiteral("÷")});
    // This text is what the fill receives as its operation, so the items must match the four signs
    // that IncrementingFill names.
    operatorList->setEditText(QStringLiteral("+"));
    incrementField = field("addbatchz", incrementLabel, {}, decimalKeyPasses, QRect(274, 44, 114, 24));
    // The name is set explicitly because the caption is shared and its buddy moves to the operator
    // list below.
    incrementField->setAccessibleName(QStringLiteral("递增值"));
    incrementField->setText(QStringLiteral("1"));
    // A label has one buddy, and field() has just made it the increment field; this call must come
    // after it to win.
    incrementLabel->setBuddy(operatorList);
    createRowFields(80);
    createColumnChoice(132, blockedKeyPasses);
    createAttention(168);
    rulesNote = label("Label6",
                      QStringLiteral("1.递增值支持加减乘除四种运算符，可以为任意整数或小数。\n"
                                     "2.添加值的起始行和结束行均不能为0或大于表格的总行数。"),
                      QRect(16, 186, 372, 34));
    createRowTotalLabel("Label7", 222);
    // The chain needs all controls to exist, the shared ones included, so it stands last.
    chainFocus({baseField, operatorList, incrementField, firstRowField, lastRowField, columnList, addButton});
}

void IncrementingFillDialog::openingSteps() {
    baseField->setTextColor(PromptedField::promptColor());
}

void IncrementingFillDialog::onAddClicked() {
    const IncrementingFill fields{baseField->promptedText(), operatorList->currentText().toStdString(),
                                  incrementField->text().toStdString(), rowFields()};
    // The fields are captured by reference, so the fill has to be finished when fillCaller
    // returns.
    if (fillCaller(StepKind::IncrementingFill,
                   [&](const FillTarget& target) { fillIncrementing(target, fields); }))
        // Emptied, not prompted: the prompt comes back once the field has had the focus.
        baseField->clear();
}

} // namespace vantrel
