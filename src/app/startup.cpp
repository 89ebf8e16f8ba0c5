#include "app/startup.h"

#include "common/fonts.h"

#include <QApplication>
#include <clocale>

namespace vantrel {

void prepareApplication(QApplication& application) {
    // Qt adopts the desktop locale; number reading and formatting always use ".".
    std::setlocale(LC_NUMERIC, "C");
    application.setApplicationName(QStringLiteral("Vantrel"));
    installFontSubstitutions();
}

} // namespace vantrel
