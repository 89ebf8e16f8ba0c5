#include "help/help_window.h"

#include "help/help_page.h"

namespace vantrel::help {

HelpWindow::HelpWindow(AppContext& context, const QString& caption, QSize clientSize)
    : FormBase(context, caption, clientSize, FrameKind::Window) {
    makeWhite(this);
}

void HelpWindow::buildContents() {
    page_ = new QWidget(client());
    page_->setGeometry(client()->rect());
    buildPage(page_);
}

} // namespace vantrel::help
