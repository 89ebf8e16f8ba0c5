// 乘方记录器与开方记录器使用手册 - 软件使用帮助 - Vantrel V1.2: the recorders' commands,
// in two columns of sections.
#pragma once

#include "help/page_window.h"

namespace vantrel {

class RecorderManual : public help::PageWindow {
    Q_OBJECT
  public:
    explicit RecorderManual(UserDialogs& dialogs);

  protected:
    void buildPage(QWidget* page) override;

  private:
    void createIntroduction(QWidget* page);
    void createLeftColumn(QWidget* page);
    void createRightColumn(QWidget* page);
};

} // namespace vantrel
