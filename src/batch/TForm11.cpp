/*
 * Takes a base value, an operator with a step, a row range and a column, and on a click fills the
 * rows through fillIncrementing. The operator and step are set once, when the controls are built,
 * so later openings keep the last choice, while the base is cleared after each successful fill.
 */
#include "batch/TForm11.h"

#include "common/prompted_field.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace vantrel {

TForm11::TForm11(AppContext& context)
    : BatchFillDialog(context, QStringLiteral("请输入要添加的值的基数、递增值与添加值的区域"),
                      QSize(420, 250), QStringLiteral("在这里输入要添加的值的基数、递增值与添加值的区域")) {}

void TForm11::createControls() {
    addvaluex = label("addvaluex", QStringLiteral("添加的值的基数："), QRect(16, 26, 176, 16));
    addvalue = field("addvalue", addvaluex, QStringLiteral("请输入要添加的值的基数"), decimalKeyPasses,
                     QRect(16, 44, 176, 24));
    addbatchx = label("addbatchx", QStringLiteral("添加的值的递增值："), QRect(212, 26, 176, 16));
    addbatchy = list("addbatchy", QStringLiteral("递增符号"), blockedKeyPasses, QRect(212, 44, 56, 24));
    // Plus, hyphen-minus, multiplication sign and division sign.
    addbatchy->addItems({QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("×"), QStringLiteral("÷")});
    // With the defaults "+" and "1", a base of 5 gives 5, 6, 7 down the rows; "×" and "2" would
    // give 5, 10, 20.
    addbatchy->setEditText(QStringLiteral("+"));
    addbatchz = field("addbatchz", addbatchx, {}, decimalKeyPasses, QRect(274, 44, 114, 24));
    // Replaces the name that field() took from the caption, which covers both the operator and the
    // step.
    addbatchz->setAccessibleName(QStringLiteral("递增值"));
    addbatchz->setText(QStringLiteral("1"));
    // field() made the step the caption's buddy; this moves it to the operator list, the first
    // control of the pair, so it must come after that call.
    addbatchx->setBuddy(addbatchy);
    createRowFields(80);
    createColumnChoice(132, blockedKeyPasses);
    createAttention(168);
    Label6 = label("Label6",
                   QStringLiteral("1.递增值支持加减乘除四种运算符，可以为任意整数或小数。\n"
                                  "2.添加值的起始行和结束行均不能为0或大于表格的总行数。"),
                   QRect(16, 186, 372, 34));
    Label7 = label("Label7", QStringLiteral("当前表格的总行数"), QRect(16, 222, 372, 16));
    setRowTotalLabel(Label7);
    chainFocus({addvalue, addbatchy, addbatchz, addbegin, addend, addcol, add});
}

void TForm11::openingSteps() {
    addvalue->setTextColor(PromptedField::promptColor());
}

void TForm11::addClick() {
    const IncrementingFill fields{promptedText(addvalue), addbatchy->currentText().toStdString(),
                                  addbatchz->text().toStdString(), rowFields()};
    if (fillCaller([&](const FillTarget& target) { fillIncrementing(target, fields); }))
        // Emptied, not prompted: the prompt comes back once the field has had the focus.
        addvalue->clear();
}

} // namespace vantrel
