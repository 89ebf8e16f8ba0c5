// What every dialog of the recorders' menus shares: it acts for the recorder that opened it
// last (its caller), and most are told the caller's row total at opening, which they show in
// a label and check their rows against. One dialog serves both recorders and is modeless, so
// a second opening while it is visible makes the new opener its caller.
#pragma once

#include "recorder/windows/recorder_window.h"
#include "ui/window_base.h"

#include <QPointer>

class QLabel;

namespace vantrel {

class RecorderDialog : public WindowBase {
    Q_OBJECT
  public:
    // The recorder the dialog acts for; null before the first opening and, for a dialog
    // that lets go of it after use, after a confirmed value.
    RecorderWindow* caller() const { return caller_; }
    // The caller's number of data rows when it opened the dialog.
    int rowTotal() const { return rowTotal_; }

  protected:
    using WindowBase::WindowBase;

    // The first opening steps: the caller, its row total and the row-total label.
    void takeCaller(RecorderWindow& recorder);
    void dropCaller() { caller_ = nullptr; }
    // The label that shows the row total from each opening on.
    void setRowTotalLabel(QLabel* label) { rowTotalLabel_ = label; }

  private:
    QPointer<RecorderWindow> caller_;
    int rowTotal_ = 0;
    QLabel* rowTotalLabel_ = nullptr;
};

} // namespace vantrel
