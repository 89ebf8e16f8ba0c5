// What the three help windows share: a white, fixed-size page of static text that is built
// the first time the window is shown, so that start-up does not pay for fonts and text
// layout that most sessions never look at.
#pragma once

#include "ui/window_base.h"

namespace vantrel::help {

class PageWindow : public WindowBase {
    Q_OBJECT
  public:
    PageWindow(UserDialogs& dialogs, const QString& caption, QSize clientSize);

    bool hasPage() const { return page_ != nullptr; }

  protected:
    void buildContents() override;
    // Places the window's static text on `page`, which covers the client area.
    virtual void buildPage(QWidget* page) = 0;

  private:
    QWidget* page_ = nullptr;
};

} // namespace vantrel::help
