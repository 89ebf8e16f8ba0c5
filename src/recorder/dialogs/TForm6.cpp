#include "recorder/dialogs/TForm6.h"

namespace vantrel {

TForm6::TForm6(AppContext& context)
    : FormBase(context, QStringLiteral("请输入"), QSize(300, 120), FrameKind::Dialog) {}

} // namespace vantrel
