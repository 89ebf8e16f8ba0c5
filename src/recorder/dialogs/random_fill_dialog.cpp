/*
 * Lays out a minimum, a maximum and a precision above the shared row and column controls, and
 * hands their texts to fillRandom together with the dialog's own random source. The precision is
 * an editable list whose line edit carries a prompt, so it is read through that line edit like the
 * two number fields.
 */
#include "recorder/dialogs/random_fill_dialog.h"

#include "ui/prompted_field.h"
#include "ui/widgets.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace vantrel {

RandomFillDialog::RandomFillDialog(UserDialogs& dialogs)
    : FillDialog(dialogs, QStringLiteral("请输入随机数范围、精确度与添加随机数的区域"), QSize(420, 312),
                 QStringLiteral("在这里输入随机数范围、精确度与添加随机数的区域")) {}

void RandomFillDialog::createControls() {
    minimumLabel = label("Label3", QStringLiteral("随机数最小值："), QRect(16, 26, 176, 16));
    minimumField = field("addmin", minimumLabel, QStringLiteral("请输入最小值"), decimalKeyPasses,
                         QRect(16, 44, 176, 24));
    maximumLabel = label("Label4", QStringLiteral("随机数最大值："), QRect(212, 26, 176, 16));
    maximumField = field("addmax", maximumLabel, QStringLiteral("请输入最大值"), decimalKeyPasses,
                         QRect(212, 44, 176, 24));
    precisionLabel = label("Label5", QStringLiteral("随机数精确度："), QRect(16, 80, 176, 16));
    precisionList = list("addprecisiont", QStringLiteral("随机数精确度"), precisionKeyPasses,
                         QRect(16, 98, 176, 24), QStringLiteral("请输入精确度"));
    // Both directions are offered, whole steps up to 100000000 and fractions down to 0.0000001;
    // other values can be typed as far as the key filter lets them through.
    precisionList->addItems({"1", "10", "100", "1000", "10000", "100000", "1000000", "10000000", "100000000",
                             "0.1", "0.01", "0.001", "0.0001", "0.00001", "0.000001", "0.0000001"});
    // Adding items selects the first; the list starts out showing its prompt instead.
    precisionList->setCurrentIndex(-1);
    // The cast holds because list() installs a PromptedField as the line edit. The prompt must
    // follow the index reset, which empties the edit text and would wipe it.
    static_cast<PromptedField*>(precisionList->lineEdit())->showPrompt();
    precisionLabel->setBuddy(precisionList);
    // The precision row pushes everything 54 pixels below its place in the other fills, 134
    // instead of 80. The row fields end at 176, 10 pixels above the column choice.
    createRowFields(134);
    // A column name can be typed into this dialog's column list.
    createColumnChoice(186, nullptr);
    createAttention(222);
    rowRuleNote = label("Label1", QStringLiteral("添加值的起始行和结束行均不能为0或大于表格的总行数。"),
                        QRect(16, 240, 372, 16));
    rangeRuleNote =
        label("Label6", QStringLiteral("随机数的最小值不可大于最大值。"), QRect(16, 258, 372, 16));
    createRowTotalLabel("Label2", 276);
    chainFocus(
        {minimumField, maximumField, precisionList, firstRowField, lastRowField, columnList, addButton});
}

void RandomFillDialog::onAddClicked() {
    // Reading currentText() instead would yield a plain string, without the PromptedText form that
    // RandomFill takes.
    const auto* precision = static_cast<const PromptedField*>(precisionList->lineEdit());
    const RandomFill fields{minimumField->promptedText(), maximumField->promptedText(),
                            precision->promptedText(), rowFields()};
    // Every field keeps its text, so the next fill needs only the button.
    fillCaller(StepKind::RandomFill, [&](const FillTarget& target) { fillRandom(target, fields, random_); });
}

} // namespace vantrel
