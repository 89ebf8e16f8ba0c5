/*
 * Hands the base form its caption, a 600×400 size and a frame kind.
 */
#include "help/TForm5.h"

namespace vantrel {

TForm5::TForm5(AppContext& context)
    : FormBase(context, QStringLiteral("软件使用帮助 - Vantrel V1.2"), QSize(600, 400), FrameKind::Window) {}

} // namespace vantrel
