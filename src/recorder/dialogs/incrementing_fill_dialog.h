// The incrementing-fill dialog, 请输入要添加的值的基数、递增值与添加值的区域: fills a run of rows
// of the recorder that opened it last with a base and each further row from the row before,
// by one of four operators, then refreshes that table's result column.
#pragma once

#include "recorder/dialogs/fill_dialog.h"

namespace vantrel {

class IncrementingFillDialog : public FillDialog {
    Q_OBJECT
  public:
    explicit IncrementingFillDialog(UserDialogs& dialogs);

    QLabel* baseLabel = nullptr;             // addvaluex
    PromptedField* baseField = nullptr;      // addvalue
    QLabel* incrementLabel = nullptr;        // addbatchx
    QComboBox* operatorList = nullptr;       // addbatchy
    PromptedField* incrementField = nullptr; // addbatchz
    QLabel* rulesNote = nullptr;             // Label6

    void onAddClicked() override;

  protected:
    void createControls() override;
    void openingSteps() override;
};

} // namespace vantrel
