#include "batch/TForm10.h"

namespace vantrel {

TForm10::TForm10(AppContext& context)
    : FormBase(context, QStringLiteral("请输入要添加的值与添加值的区域"), QSize(400, 250), FrameKind::Dialog) {}

} // namespace vantrel
