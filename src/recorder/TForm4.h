// The root recorder: 开方记录器 - Vantrel V1.2
#pragma once

#include "recorder/RecorderWindow.h"

namespace vantrel {

class TForm4 : public RecorderWindow {
    Q_OBJECT
  public:
    explicit TForm4(AppContext& context) : RecorderWindow(context, RecorderKind::Root) {}

    void delrowallClick() { deleteAllRowsClick(); }
    void varaddrandomClick() { randomFillClick(); }
};

} // namespace vantrel
