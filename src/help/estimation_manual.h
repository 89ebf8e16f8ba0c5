// 开方估算使用手册 - 软件使用帮助 - Vantrel V1.2: how to run an estimation and manage its results.
#pragma once

#include "help/page_window.h"

namespace vantrel {

class EstimationManual : public help::PageWindow {
    Q_OBJECT
  public:
    explicit EstimationManual(UserDialogs& dialogs);

  protected:
    void buildPage(QWidget* page) override;
};

} // namespace vantrel
