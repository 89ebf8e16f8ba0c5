// The incrementing-fill dialog, 请输入要添加的值的基数、递增值与添加值的区域: fills a run of rows
// of the recorder that opened it last with a base and each further row from the row before,
// by one of four operators, then refreshes that table's result column.
#pragma once

#include "batch/BatchFillDialog.h"

namespace vantrel {

class TForm11 : public BatchFillDialog {
    Q_OBJECT
  public:
    explicit TForm11(AppContext& context);

    QLabel *addvaluex = nullptr, *addbatchx = nullptr;
    PromptedField* addvalue = nullptr;
    QComboBox* addbatchy = nullptr;
    PromptedField* addbatchz = nullptr;
    QLabel *Label6 = nullptr, *Label7 = nullptr;

    void addClick() override;

  protected:
    void createControls() override;
    void openingSteps() override;
};

} // namespace vantrel
