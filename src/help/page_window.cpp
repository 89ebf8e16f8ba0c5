/*
 * Paints its window white at construction; buildContents later makes a page filling the client
 * area and has the subclass populate it.
 */
#include "help/page_window.h"

#include "help/help_page.h"

namespace vantrel::help {

PageWindow::PageWindow(UserDialogs& dialogs, const QString& caption, QSize clientSize)
    : WindowBase(dialogs, caption, clientSize, FrameKind::Window) {
    makeWhite(this);
}

void PageWindow::buildContents() {
    page_ = new QWidget(client());
    page_->setGeometry(client()->rect());
    buildPage(page_);
}

} // namespace vantrel::help
