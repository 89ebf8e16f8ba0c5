// What the three fill dialogs share: the start and end rows, the column list, the "添加"
// button, the notes, the column list built at each showing, and running a fill on the table
// of the recorder that opened the dialog last. Their controls are built on first opening
// (see WindowBase::ensureBuilt).
#pragma once

#include "common/key_filters.h"
#include "recorder/dialogs/recorder_dialog.h"
#include "recorder/fills.h"
#include "recorder/history_steps.h"

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace vantrel {

class PromptedField;

class FillDialog : public RecorderDialog {
    Q_OBJECT
  public:
    // The opening steps of the recorder's menu item: the caller, the row-total label and the
    // start row, then showing.
    void openFrom(RecorderWindow& recorder);

    QGroupBox* group = nullptr;             // GroupBox1
    QLabel* firstRowLabel = nullptr;        // addbeginx
    PromptedField* firstRowField = nullptr; // addbegin
    QLabel* lastRowLabel = nullptr;         // addendx
    PromptedField* lastRowField = nullptr;  // addend
    QLabel* columnLabel = nullptr;          // addto: "添加至"
    QComboBox* columnList = nullptr;        // addcol
    QLabel* columnUnitLabel = nullptr;      // addto3: "列"
    QPushButton* addButton = nullptr;       // add
    QLabel* attentionLabel = nullptr;       // attention: "注意："
    QLabel* rowTotalLabel = nullptr;        // the last note line

    // The "添加" button: checks the fields and runs the fill.
    virtual void onAddClicked() = 0;

  protected:
    FillDialog(UserDialogs& dialogs, const QString& caption, QSize clientSize, const QString& groupCaption);

    // The group box, then the dialog's own controls, then the group's fonts.
    void buildContents() final;
    // Creates the dialog's controls on the group, in Tab order.
    virtual void createControls() = 0;

    // Builders for the rows of the group box, in client pixels of the group.
    QLabel* label(const char* name, const QString& text, QRect geometry);
    PromptedField* field(const char* name, QLabel* caption, const QString& prompt, KeyFilter filter,
                         QRect geometry);
    // An editable list whose typed keys go through `filter`; a prompt gives it prompt steps.
    QComboBox* list(const char* name, const QString& accessibleName, KeyFilter filter, QRect geometry,
                    const QString& prompt = {});
    void createRowFields(int top);
    void createColumnChoice(int top, KeyFilter filter);
    // "注意：" in bold at `top`.
    void createAttention(int top);
    // The last note line, into which each opening writes the row total.
    void createRowTotalLabel(const char* name, int top);
    // Gives the group its bold caption while its controls keep the window's font.
    void finishGroup();

    // A step of the opening that only some dialogs have, run before the start row is written.
    virtual void openingSteps() {}
    // Rebuilds the column list for the caller: the operand column is preselected.
    void onShow() override;

    RowFields rowFields() const;
    // Runs `fill` on the caller's table as the step `step` and shows what it wrote, also when
    // it fails midway. Hides the dialog and returns true when it succeeded; with no caller it
    // does nothing.
    bool fillCaller(StepKind step, const std::function<void(const FillTarget&)>& fill);

  private:
    QString groupCaption_;
};

} // namespace vantrel
