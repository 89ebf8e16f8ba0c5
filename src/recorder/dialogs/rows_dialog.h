// The add-rows dialog, 请输入要添加的行数, and the delete-rows dialog, 请输入要删除的行数: one
// implementation with a table of what differs. Adding inserts a number of empty rows before
// a chosen row, deleting removes a range of rows, each in the recorder that opened the dialog
// last. Both have two integer fields, a button, a note and the row total of the opening.
#pragma once

#include "recorder/dialogs/recorder_dialog.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace vantrel {

class PromptedField;

enum class RowsAction { Add, Delete };

class RowsDialog : public RecorderDialog {
    Q_OBJECT
  public:
    RowsDialog(UserDialogs& dialogs, RowsAction action);

    RowsAction action() const { return action_; }

    // The opening steps of "添加多行" and "删除多行": the caller, its row total in the label,
    // and the current row in the field that takes a start row, then showing.
    void openFrom(RecorderWindow& recorder);

    QGroupBox* group = nullptr; // GroupBox1
    // Adding: the count (addcount) and the start row (addlocation). Deleting: the first
    // (addbegin) and the last row (addend).
    PromptedField* firstField = nullptr;
    PromptedField* secondField = nullptr;
    QPushButton* actionButton = nullptr; // add
    QLabel* rowTotalLabel = nullptr;     // Label2

    void onActionClicked();

  protected:
    void buildContents() override;

  private:
    RowsAction action_;
};

} // namespace vantrel
