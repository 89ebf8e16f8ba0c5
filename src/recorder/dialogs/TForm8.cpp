#include "recorder/dialogs/TForm8.h"

namespace vantrel {

TForm8::TForm8(AppContext& context)
    : FormBase(context, QStringLiteral("请输入要添加的行数"), QSize(300, 200), FrameKind::Dialog) {}

} // namespace vantrel
