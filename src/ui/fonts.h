// The program's fonts. The design names "黑体" and "宋体" are mapped to installed CJK
// faces once at start-up, and each font is built once and shared by every window.
#pragma once

#include <QFont>

namespace vantrel {

void installFontSubstitutions();

const QFont& heitiFont(int pixelSize);  // "黑体": CJK sans
const QFont& songtiFont(int pixelSize); // "宋体": CJK serif

} // namespace vantrel
