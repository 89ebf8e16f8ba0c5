// Application-wide settings made once before any window exists.
#pragma once

class QApplication;

namespace vantrel {

// Title, fonts, and the "." decimal point whatever the desktop's regional settings.
void prepareApplication(QApplication& application);

} // namespace vantrel
