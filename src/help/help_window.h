// 软件使用帮助 - Vantrel V1.2: what the program does, and links to the two manuals.
#pragma once

#include "help/page_window.h"

namespace vantrel {

namespace help {
class LinkLabel;
}

class HelpWindow : public help::PageWindow {
    Q_OBJECT
  public:
    explicit HelpWindow(UserDialogs& dialogs);

    // The manuals the links show; start-up hands them over once they exist.
    void setManuals(WindowBase& estimationManual, WindowBase& recorderManual);

    // The links to the manuals; they exist once the page is built (see PageWindow).
    help::LinkLabel* recorderManualLink = nullptr; // Label11: "乘方记录器与开方记录器使用手册"
    help::LinkLabel* estimationManualLink = nullptr; // Label19: "开方估算使用手册"

    // The address that the closing note asks users to write to.
    static const QString& contactAddress();

  protected:
    void buildPage(QWidget* page) override;

  private:
    void createLinks(QWidget* page);
    void createSections(QWidget* page);

    WindowBase* estimationManual_ = nullptr;
    WindowBase* recorderManual_ = nullptr;
};

} // namespace vantrel
