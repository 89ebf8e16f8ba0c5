// What the three fill dialogs share: the caller tag and row total the opening recorder
// writes, the start and end rows, the column list, the "添加" button, the notes, the column
// list built at each showing, and running a fill on the table the caller tag names. Their
// controls are built on first opening (see FormBase::ensureBuilt).
#pragma once

#include "app/form_base.h"
#include "batch/batch_fills.h"
#include "common/key_filters.h"

#include <functional>
#include <initializer_list>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace vantrel {

class PromptedField;
class RecorderWindow;

class BatchFillDialog : public FormBase {
    Q_OBJECT
  public:
    // The opening steps of the recorder's menu item: the parameters, the row-total label and
    // the start row, then showing.
    void openFrom(RecorderWindow& recorder);

    // Parameters written by the opener.
    QString callerunit;
    int rowtotal = 0;

    QGroupBox* GroupBox1 = nullptr;
    PromptedField *addbegin = nullptr, *addend = nullptr;
    QLabel *addbeginx = nullptr, *addendx = nullptr;
    QLabel *addto = nullptr, *addto3 = nullptr;
    QComboBox* addcol = nullptr;
    QPushButton* add = nullptr;
    QLabel* attention = nullptr;

    // The "添加" button: checks the fields and runs the fill.
    virtual void addClick() = 0;

  protected:
    BatchFillDialog(AppContext& context, const QString& caption, QSize clientSize,
                    const QString& groupCaption);

    // The group box, then the dialog's own controls, then the group's fonts.
    void buildContents() final;
    // Creates the dialog's controls on GroupBox1, in Tab order.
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
    // The label the opener writes the row total into.
    void setRowTotalLabel(QLabel* label) { rowTotalLabel_ = label; }
    // The Tab order, top to bottom and left to right.
    void chainFocus(std::initializer_list<QWidget*> order);
    // Gives the group its bold caption while its controls keep the window's font.
    void finishGroup();

    // A step of the opening that only some dialogs have, run before the start row is written.
    virtual void openingSteps() {}
    // Rebuilds the column list for the caller: the operand column is preselected.
    void FormShow() override;

    RowFields rowFields() const;
    // Runs `fill` on the table the caller tag names and shows what it wrote, also when it
    // fails midway. Hides the dialog and returns true when it succeeded.
    bool fillCaller(const std::function<void(const FillTarget&)>& fill);

    // The text of a prompted field with its prompt, as the fills take them.
    static PromptedText promptedText(const PromptedField* field);

  private:
    QString groupCaption_;
    QLabel* rowTotalLabel_ = nullptr;
};

} // namespace vantrel
