#include "estimation/TForm2.h"

namespace vantrel {

TForm2::TForm2(AppContext& context)
    : FormBase(context, QStringLiteral("开方估算 - Vantrel V1.2"), QSize(643, 346), FrameKind::Window) {}

} // namespace vantrel
