// The recorder commands that open a dialog of the row, format and data menus. Each writes
// the dialog's callerunit and parameters, then shows it without blocking.
#include "recorder/RecorderWindow.h"

#include "app/forms.h"
#include "batch/TForm10.h"
#include "batch/TForm11.h"
#include "batch/TForm13.h"
#include "recorder/dialogs/TForm6.h"
#include "recorder/dialogs/TForm7.h"
#include "recorder/dialogs/TForm8.h"
#include "recorder/dialogs/TForm9.h"

namespace vantrel {

void RecorderWindow::addmorerowClick() {
    forms().Form8->openFrom(*this);
}
void RecorderWindow::delmorerowClick() {
    forms().Form9->openFrom(*this);
}
void RecorderWindow::setrowheightClick() {
    forms().Form6->openFrom(*this, SizeSetting::RowHeight);
}
void RecorderWindow::settableheightClick() {
    forms().Form6->openFrom(*this, SizeSetting::TableHeight);
}
void RecorderWindow::settablewidthClick() {
    forms().Form6->openFrom(*this, SizeSetting::TableWidth);
}
void RecorderWindow::setcolwidthClick() {
    forms().Form7->openFrom(*this);
}
void RecorderWindow::valaddconbybatchClick() {
    forms().Form10->openFrom(*this);
}
void RecorderWindow::valaddvarbybatchClick() {
    forms().Form11->openFrom(*this);
}
void RecorderWindow::randomFillClick() {
    forms().Form13->openFrom(*this);
}

} // namespace vantrel
