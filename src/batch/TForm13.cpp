/*
 * Supplies the caption, size and frame kind of the random-fill dialog.
 */
#include "batch/TForm13.h"

namespace vantrel {

TForm13::TForm13(AppContext& context)
    : FormBase(context, QStringLiteral("请输入随机数范围、精确度与添加随机数的区域"), QSize(400, 250), FrameKind::Dialog) {}

} // namespace vantrel
