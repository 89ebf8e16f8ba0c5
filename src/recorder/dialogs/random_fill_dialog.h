// The random-fill dialog, 请输入随机数范围、精确度与添加随机数的区域: fills a run of rows of the
// recorder that opened it last with random numbers of a range and precision, then refreshes
// the results of those rows.
#pragma once

#include "recorder/dialogs/fill_dialog.h"
#include "recorder/random_source.h"

namespace vantrel {

class RandomFillDialog : public FillDialog {
    Q_OBJECT
  public:
    explicit RandomFillDialog(UserDialogs& dialogs);

    QLabel* minimumLabel = nullptr;        // Label3
    PromptedField* minimumField = nullptr; // addmin
    QLabel* maximumLabel = nullptr;        // Label4
    PromptedField* maximumField = nullptr; // addmax
    QLabel* precisionLabel = nullptr;      // Label5
    QComboBox* precisionList = nullptr;    // addprecisiont
    QLabel* rowRuleNote = nullptr;         // Label1
    QLabel* rangeRuleNote = nullptr;       // Label6

    void onAddClicked() override;

  protected:
    void createControls() override;

  private:
    ClockSeededRandom random_;
};

} // namespace vantrel
