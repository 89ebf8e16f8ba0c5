// The batch-value dialog, 请输入要添加的值与添加值的区域: writes one value text into a run of
// rows of the recorder that opened it last, then refreshes that table's result column.
#pragma once

#include "recorder/dialogs/fill_dialog.h"

namespace vantrel {

class ValueFillDialog : public FillDialog {
    Q_OBJECT
  public:
    explicit ValueFillDialog(UserDialogs& dialogs);

    QLabel* valueLabel = nullptr;        // addvaluex
    PromptedField* valueField = nullptr; // addvalue
    QLabel* rowRuleNote = nullptr;       // Label1

    void onAddClicked() override;

  protected:
    void createControls() override;
    void openingSteps() override;
};

} // namespace vantrel
