// The recorder's record-file commands: open, save and append.
#include "recorder/RecorderWindow.h"

namespace vantrel {

void RecorderWindow::readingClick() {}
void RecorderWindow::savingClick() {}
void RecorderWindow::addingClick() {}

} // namespace vantrel
