// The calculator window and main window: square, cube and power on the left, square root,
// cube root and n-th root on the right, and the menu that opens every other window.
#pragma once

#include "ui/window_base.h"

class QLineEdit;
class QPushButton;

namespace vantrel {

class PromptedField;

class CalculatorWindow : public WindowBase {
    Q_OBJECT
  public:
    explicit CalculatorWindow(UserDialogs& dialogs);

    // The windows the "工具" and "帮助" menus show; start-up hands them over once they exist.
    struct MenuWindows {
        WindowBase* powerRecorder = nullptr;
        WindowBase* rootRecorder = nullptr;
        WindowBase* estimation = nullptr;
        WindowBase* help = nullptr;
    };
    void setMenuWindows(const MenuWindows& windows) { menuWindows_ = windows; }

    // One computation: its operand fields (prompted, decimal key filter; `second` only for
    // the n-th root and the power), its result field, which the program writes and never
    // reads, and its "计算" button.
    struct Computation {
        PromptedField* operand = nullptr;
        PromptedField* second = nullptr;
        QLineEdit* result = nullptr;
        QPushButton* button = nullptr;
    };
    Computation squareRoot; // Aextracted, Asqrt, Acal
    Computation cubeRoot;   // Bextracted, Bcoert, Bcal
    Computation nthRoot;    // Cextracted, Ctime, Crt, Ccal
    Computation square;     // Dbase, Dmi, Dcal
    Computation cube;       // Ebase, Emi, Ecal
    Computation power;      // Fbase, Ftime, Fmi, Fcal

    void computeSquareRoot();
    void computeCubeRoot();
    void computeNthRoot();
    void computeSquare();
    void computeCube();
    void computePower();
    void showAbout();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void createMenus();
    void createGroups();
    void setFocusOrder();
    void showFromMenu(WindowBase* window);

    MenuWindows menuWindows_;
};

} // namespace vantrel
