/*
 * Passes the base form its caption, 600×400 size and frame kind.
 */
#include "help/TForm51.h"

namespace vantrel {

TForm51::TForm51(AppContext& context)
    : FormBase(context, QStringLiteral("开方估算使用手册 - 软件使用帮助 - Vantrel V1.2"), QSize(600, 400), FrameKind::Window) {}

} // namespace vantrel
