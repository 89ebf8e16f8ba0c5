// The delete-rows dialog, 请输入要删除的行数: deletes a range of rows of the recorder that
// opened it last.
#pragma once

#include "app/form_base.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace vantrel {

class PromptedField;
class RecorderWindow;

class TForm9 : public FormBase {
    Q_OBJECT
  public:
    explicit TForm9(AppContext& context);

    // The opening steps of "删除多行": the parameters, Label2 and the begin field, then showing.
    void openFrom(RecorderWindow& recorder);

    // Parameters written by the opener.
    QString callerunit;
    int rowtotal = 0;

    QGroupBox* GroupBox1 = nullptr;
    PromptedField *addbegin = nullptr, *addend = nullptr;
    QPushButton* add = nullptr;
    QLabel* Label2 = nullptr;

    void addClick();

  protected:
    void buildContents() override;
};

} // namespace vantrel
