#include "recorder/dialogs/TForm9.h"

namespace vantrel {

TForm9::TForm9(AppContext& context)
    : FormBase(context, QStringLiteral("请输入要删除的行数"), QSize(300, 200), FrameKind::Dialog) {}

} // namespace vantrel
