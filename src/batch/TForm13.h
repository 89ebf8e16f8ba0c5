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

    QLabel *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    PromptedField *addmin = nullptr, *addmax = nullptr;
    QComboBox* addprecisiont = nullptr;
    QLabel *Label1 = nullptr, *Label6 = nullptr, *Label2 = nullptr;

    void addClick() override;

  protected:
    void createControls() override;

  private:
    ClockSeededRandom random_;
};

} // namespace vantrel
