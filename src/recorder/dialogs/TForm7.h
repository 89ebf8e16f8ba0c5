// The column-width dialog, 请输入各列的列宽: the widths of the four columns of the record
// table of the recorder that opened it last.
#pragma once

#include "app/form_base.h"

#include <QStringList>

class QGroupBox;
class QPushButton;

namespace vantrel {

class PromptedField;
class RecorderWindow;

class TForm7 : public FormBase {
    Q_OBJECT
  public:
    explicit TForm7(AppContext& context);

    // The opening steps of "设置列宽": caller tag, column names, the prompts of col2..col4.
    void openFrom(RecorderWindow& recorder);

    // Parameters written by the opener and kept after use.
    QString callerunit;
    QStringList colnames; // the names of columns 1, 2 and 3

    QGroupBox* GroupBox1 = nullptr;
    PromptedField *col1 = nullptr, *col2 = nullptr, *col3 = nullptr, *col4 = nullptr;
    QPushButton *infook = nullptr, *inforeset = nullptr, *infodefault = nullptr;

    void infookClick();
    void inforesetClick();
    void infodefaultClick();

  protected:
    void buildContents() override;

  private:
    std::array<PromptedField*, 4> fields() const { return {col1, col2, col3, col4}; }
};

} // namespace vantrel
