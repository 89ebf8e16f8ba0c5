// 开方估算 - Vantrel V1.2: the inputs of the squeeze estimation, its start button, and the
// results text with its menu for saving, reading, appending and clearing results files.
#pragma once

#include "ui/user_dialogs.h"
#include "ui/window_base.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vantrel {

class PromptedField;
class ResultsArea;

class EstimationWindow : public WindowBase {
    Q_OBJECT
  public:
    explicit EstimationWindow(UserDialogs& dialogs);

    QLabel* titleLabel = nullptr;           // title
    QGroupBox* inputGroup = nullptr;        // kfcal
    QGroupBox* resultsGroup = nullptr;      // jieguo
    PromptedField* radicandField = nullptr; // xextracted
    PromptedField* indexField = nullptr;    // xtime
    QLineEdit* boundCaption = nullptr;      // wucha: "误差小于", read-only
    PromptedField* boundField = nullptr;    // xnumber
    QPushButton* startButton = nullptr;     // Acal
    ResultsArea* results = nullptr;         // jieguocontent

    void onStartClicked();
    // The error bound field was left: a bound it cannot use becomes the default.
    void onBoundLeft();
    void readResults();   // 读取
    void saveResults();   // 保存
    void appendResults(); // 添加
    void clearResults();  // 清除

  protected:
    void buildContents() override;

  private:
    void createInputs();
    void createResults();
    void createMenu();

    // The open dialog (read and append) and the save dialog; each keeps the filter the user
    // left selected in it.
    FileRequest openRequest_;
    FileRequest saveRequest_;
};

} // namespace vantrel
