// The calculator window and main window: square, cube and power on the left, square root,
// cube root and n-th root on the right, and the menu that opens every other window.
#pragma once

#include "app/form_base.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vantrel {

class PromptedField;

class TForm1 : public FormBase {
    Q_OBJECT
  public:
    explicit TForm1(AppContext& context);

    // Operand fields (prompted, decimal key filter).
    PromptedField *Aextracted, *Bextracted, *Cextracted, *Ctime;
    PromptedField *Dbase, *Ebase, *Fbase, *Ftime;
    // Result fields: the program writes them and never reads them.
    QLineEdit *Asqrt, *Bcoert, *Crt, *Dmi, *Emi, *Fmi;
    QPushButton *Acal, *Bcal, *Ccal, *Dcal, *Ecal, *Fcal;

    void AcalClick();
    void BcalClick();
    void CcalClick();
    void DcalClick();
    void EcalClick();
    void FcalClick();
    void cfrecordClick();
    void kfrecordClick();
    void kfinfappClick();
    void aboutClick();
    void helpClick();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void createMenus();
    void createGroups();
    void setFocusOrder();
};

} // namespace vantrel
