// 开方估算 - Vantrel V1.2: the inputs of the squeeze estimation, its start button, and the
// results text with its menu for saving, reading, appending and clearing results files.
#pragma once

#include "app/form_base.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vantrel {

class PromptedField;
class ResultsArea;
struct FileRequest;

class TForm2 : public FormBase {
    Q_OBJECT
  public:
    explicit TForm2(AppContext& context);

    QLabel* title = nullptr;
    QGroupBox *kfcal = nullptr, *jieguo = nullptr;
    PromptedField *xextracted = nullptr, *xtime = nullptr;
    QLineEdit* wucha = nullptr; // caption, read-only
    PromptedField* xnumber = nullptr;
    QPushButton* Acal = nullptr;
    ResultsArea* jieguocontent = nullptr;

    void gotorootClick();
    void xnumberExit();
    void readingClick();
    void savingClick();
    void addingClick();
    void clearingClick();

  protected:
    void buildContents() override;

  private:
    void createInputs();
    void createResults();
    void createMenu();
    void setFocusOrder();
};

} // namespace vantrel
