// 开方估算使用手册 - 软件使用帮助 - Vantrel V1.2: how to run an estimation and manage its results.
#pragma once

#include "help/help_window.h"

namespace vantrel {

class TForm51 : public help::HelpWindow {
    Q_OBJECT
  public:
    explicit TForm51(AppContext& context);

  protected:
    void buildPage(QWidget* page) override;
};

} // namespace vantrel
