// The batch-value dialog, 请输入要添加的值与添加值的区域: writes one value text into a run of
// rows of the recorder that opened it last, then refreshes that table's result column.
#pragma once

#include "batch/BatchFillDialog.h"

namespace vantrel {

class TForm10 : public BatchFillDialog {
    Q_OBJECT
  public:
    explicit TForm10(AppContext& context);

    QLabel* addvaluex = nullptr;
    PromptedField* addvalue = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr;

    void addClick() override;

  protected:
    void createControls() override;
    void openingSteps() override;
};

} // namespace vantrel
