// The dialogs a recorder's menus open. One set serves both recorders; the composition at
// start-up supplies it, so the recorder window knows the dialogs only by what it asks of
// them. Each opening makes the recorder the dialog's caller, writes the dialog's parameters
// and shows it without blocking; a second opening while it is visible overwrites them, so
// the dialog acts for the recorder that opened it last.
#pragma once

#include "recorder/row_layout_rules.h"

namespace vantrel {

class RecorderWindow;

enum class FillKind { Value, Incrementing, Random };

class RecorderDialogs {
  public:
    virtual void openAddRows(RecorderWindow& recorder) = 0;
    virtual void openDeleteRows(RecorderWindow& recorder) = 0;
    virtual void openSize(RecorderWindow& recorder, SizeSetting setting) = 0;
    virtual void openColumnWidths(RecorderWindow& recorder) = 0;
    virtual void openFill(RecorderWindow& recorder, FillKind kind) = 0;
    virtual void openProperties(RecorderWindow& recorder) = 0;

  protected:
    ~RecorderDialogs() = default;
};

} // namespace vantrel
