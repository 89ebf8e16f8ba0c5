#include "batch/TForm11.h"

namespace vantrel {

TForm11::TForm11(AppContext& context)
    : FormBase(context, QStringLiteral("请输入要添加的值的基数、递增值与添加值的区域"), QSize(400, 250), FrameKind::Dialog) {}

} // namespace vantrel
