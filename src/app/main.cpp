// Vantrel: starts the window system, creates the fifteen windows and shows the calculator.
#include "app/startup.h"
#include "app/window_set.h"
#include "calculator/calculator_window.h"
#include "ui/user_dialogs.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    vantrel::prepareApplication(application);
    vantrel::QtUserDialogs dialogs;
    vantrel::WindowSet windows(dialogs);
    windows.calculator().showWindow();
    return application.exec();
}
