#include "recorder/TForm4.h"

namespace vantrel {

TForm4::TForm4(AppContext& context)
    : FormBase(context, QStringLiteral("开方记录器 - Vantrel V1.2"), QSize(512, 324), FrameKind::Window) {}

} // namespace vantrel
