/*
 * Sets up the base form with a caption, size and frame kind.
 */
#include "help/TForm52.h"

namespace vantrel {

TForm52::TForm52(AppContext& context)
    : FormBase(context, QStringLiteral("乘方记录器与开方记录器使用手册 - 软件使用帮助 - Vantrel V1.2"), QSize(600, 400), FrameKind::Window) {}

} // namespace vantrel
