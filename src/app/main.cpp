// Vantrel: starts the window system, creates the fifteen windows and shows the calculator.
// --help and --version are answered first, without a display.
#include "app/program_options.h"
#include "app/startup.h"
#include "app/window_set.h"
#include "calculator/calculator_window.h"
#include "common/file_io.h"
#include "ui/user_dialogs.h"

#include <QApplication>
#include <iostream>

int main(int argc, char* argv[]) {
    if (const auto status =
            vantrel::answerInformationOptions(std::vector<std::string>(argv + 1, argv + argc), std::cout))
        return *status;
    vantrel::failWritesPastTheFileSizeLimit();
    QApplication application(argc, argv);
    vantrel::prepareApplication(application);
    vantrel::QtUserDialogs dialogs;
    vantrel::WindowSet windows(dialogs);
    windows.calculator().showWindow();
    return application.exec();
}
