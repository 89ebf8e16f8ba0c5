// The look the windows are designed in, whatever the desktop asks for: Qt's Fusion style
// with its light palette. The windows set black text, grey prompts and white help pages
// themselves, which a dark desktop palette or another style would make unreadable or
// misplaced.
#pragma once

class QApplication;

namespace vantrel {

void applyDesignLook(QApplication& application);

} // namespace vantrel
