#include "recorder/dialogs/TForm12.h"

namespace vantrel {

TForm12::TForm12(AppContext& context)
    : FormBase(context, QStringLiteral("文件属性 - xx记录器 - Vantrel V1.2"), QSize(416, 258), FrameKind::Dialog) {}

} // namespace vantrel
