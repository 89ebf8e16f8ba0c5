// The add-rows dialog, 请输入要添加的行数: inserts a number of empty rows before a chosen row
// of the recorder that opened it last.
#pragma once

#include "app/form_base.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace vantrel {

class PromptedField;
class RecorderWindow;

class TForm8 : public FormBase {
    Q_OBJECT
  public:
    explicit TForm8(AppContext& context);

    // The opening steps of "添加多行": the parameters, Label2 and the start field, then showing.
    void openFrom(RecorderWindow& recorder);

    // Parameters written by the opener.
    QString callerunit;
    int rowtotal = 0;

    QGroupBox* GroupBox1 = nullptr;
    PromptedField *addcount = nullptr, *addlocation = nullptr;
    QPushButton* add = nullptr;
    QLabel* Label2 = nullptr;

    void addClick();

  protected:
    void buildContents() override;
};

} // namespace vantrel
