#include "help/help_window.h"

#include "help/help_page.h"

namespace vantrel::help {

HelpWindow::HelpWindow(AppContext& context, const QString& caption, QSize clientSize)
    : FormBase(context, caption, clientSize, FrameKind::Window) {
    makeWhite(this);
}

void HelpWindow::ensurePage() {
    if (page_) return;
    // Children added to a visible widget stay hidden until shown; building into a fresh page
    // and showing that shows everything on it.
    page_ = new QWidget(client());
    page_->setGeometry(client()->rect());
    buildPage(page_);
    if (client()->isVisible()) page_->show();
}

} // namespace vantrel::help
