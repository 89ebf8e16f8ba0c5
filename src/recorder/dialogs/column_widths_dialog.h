// The column-width dialog, 请输入各列的列宽: the widths of the four columns of the record
// table of the recorder that opened it last.
#pragma once

#include "recorder/dialogs/recorder_dialog.h"

#include <QStringList>
#include <array>

class QGroupBox;
class QPushButton;

namespace vantrel {

class PromptedField;

class ColumnWidthsDialog : public RecorderDialog {
    Q_OBJECT
  public:
    explicit ColumnWidthsDialog(UserDialogs& dialogs);

    // The opening steps of "设置列宽": the caller, the column names, the prompts of the
    // fields of columns 1 to 3.
    void openFrom(RecorderWindow& recorder);

    // The names of columns 1, 2 and 3 of the last opener, kept after use.
    const QStringList& columnNames() const { return columnNames_; }

    QGroupBox* group = nullptr; // GroupBox1
    // The width fields of the number column and columns 1 to 3 (col1 .. col4).
    std::array<PromptedField*, 4> widthFields{};
    QPushButton* okButton = nullptr;      // infook
    QPushButton* resetButton = nullptr;   // inforeset
    QPushButton* defaultButton = nullptr; // infodefault

    void onOkClicked();
    void onResetClicked();
    void onDefaultClicked();

  protected:
    void buildContents() override;

  private:
    QStringList columnNames_;
};

} // namespace vantrel
