/*
 * Takes one value, a row range and a column, and on a click writes the value through
 * fillWithValue. The base class supplies the row fields, the column list and the lookup of the
 * recorder; the value field is cleared only after a successful fill.
 */
#include "batch/TForm10.h"

#include "common/prompted_field.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace vantrel {

TForm10::TForm10(AppContext& context)
    : BatchFillDialog(context, QStringLiteral("请输入要添加的值与添加值的区域"), QSize(420, 232),
                      QStringLiteral("在这里输入要添加的值与添加值的区域")) {}

void TForm10::createControls() {
    addvaluex = label("addvaluex", QStringLiteral("添加的值："), QRect(16, 26, 200, 16));
    addvalue = field("addvalue", addvaluex, QStringLiteral("请输入要添加的值"), decimalKeyPasses,
                     QRect(16, 44, 372, 24));
    createRowFields(80);
    createColumnChoice(132, blockedKeyPasses);
    createAttention(168);
    Label1 = label("Label1", QStringLiteral("添加值的起始行和结束行均不能为0或大于表格的总行数。"),
                   QRect(16, 186, 372, 16));
    Label2 = label("Label2", QStringLiteral("当前表格的总行数"), QRect(16, 204, 372, 16));
    // openFrom writes the total through this pointer, so it must be set while the controls are
    // built.
    setRowTotalLabel(Label2);
    chainFocus({addvalue, addbegin, addend, addcol, add});
}

void TForm10::openingSteps() {
    addvalue->setTextColor(PromptedField::promptColor());
}

void TForm10::addClick() {
    const ValueFill fields{promptedText(addvalue), rowFields()};
    // Capturing by reference is enough because fillCaller runs the lambda before it returns.
    if (fillCaller([&](const FillTarget& target) { fillWithValue(target, fields); }))
        // Emptied, not prompted: the prompt comes back once the field has had the focus.
        addvalue->clear();
}

} // namespace vantrel
