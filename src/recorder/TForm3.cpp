#include "recorder/TForm3.h"

namespace vantrel {

TForm3::TForm3(AppContext& context)
    : FormBase(context, QStringLiteral("乘方记录器 - Vantrel V1.2"), QSize(513, 323), FrameKind::Window) {}

} // namespace vantrel
