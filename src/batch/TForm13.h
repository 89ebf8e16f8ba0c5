// The random-fill dialog, 请输入随机数范围、精确度与添加随机数的区域: fills a run of rows of the
// recorder that opened it last with random numbers of a range and precision, then refreshes
// the results of those rows.
#pragma once

#include "batch/BatchFillDialog.h"
#include "batch/random_source.h"

namespace vantrel {

class TForm13 : public BatchFillDialog {
    Q_OBJECT
  public:
    explicit TForm13(AppContext& context);

    QLabel *Label3, *Label4, *Label5;
    PromptedField *addmin, *addmax;
    QComboBox* addprecisiont;
    QLabel *Label1, *Label6, *Label2;

    void addClick() override;

  private:
    ClockSeededRandom random_;
};

} // namespace vantrel
