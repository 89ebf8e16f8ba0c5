// 软件使用帮助 - Vantrel V1.2: what the program does, and links to the two manuals.
#pragma once

#include "help/help_window.h"

namespace vantrel {

namespace help {
class LinkLabel;
}

class TForm5 : public help::HelpWindow {
    Q_OBJECT
  public:
    explicit TForm5(AppContext& context);

    // The links to the manuals; they exist once the page is built (see HelpWindow).
    help::LinkLabel* Label11 = nullptr; // "乘方记录器与开方记录器使用手册"
    help::LinkLabel* Label19 = nullptr; // "开方估算使用手册"

    void Label11Click();
    void Label19Click();

    // The address that the closing note asks users to write to.
    static const QString& contactAddress();

  protected:
    void buildPage(QWidget* page) override;

  private:
    void createLinks(QWidget* page);
    void createSections(QWidget* page);
};

} // namespace vantrel
