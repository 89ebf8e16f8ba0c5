#include "recorder/dialogs/TForm7.h"

namespace vantrel {

TForm7::TForm7(AppContext& context)
    : FormBase(context, QStringLiteral("请输入各列的列宽"), QSize(300, 200), FrameKind::Dialog) {}

} // namespace vantrel
