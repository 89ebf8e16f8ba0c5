// The power recorder: 乘方记录器 - Vantrel V1.2
#pragma once

#include "recorder/RecorderWindow.h"

namespace vantrel {

class TForm3 : public RecorderWindow {
    Q_OBJECT
  public:
    explicit TForm3(AppContext& context) : RecorderWindow(context, RecorderKind::Power) {}

    void delcolallClick() { deleteAllRowsClick(); }
    void valaddrandomClick() { randomFillClick(); }
};

} // namespace vantrel
