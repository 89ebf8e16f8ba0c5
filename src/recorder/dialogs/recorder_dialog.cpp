/*
 * Binds a dialog to its opener and records the row total, which stays unchanged until the next
 * opening.
 */
#include "recorder/dialogs/recorder_dialog.h"

#include "recorder/row_layout_rules.h"
#include "ui/qt_text.h"

#include <QLabel>

namespace vantrel {

void RecorderDialog::takeCaller(RecorderWindow& recorder) {
    caller_ = &recorder;
    rowTotal_ = recorder.table().dataRows();
    if (rowTotalLabel_) rowTotalLabel_->setText(qt(rowTotalNotice(rowTotal_)));
}

} // namespace vantrel
