#include "ui/look.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace vantrel {

void applyDesignLook(QApplication& application) {
    // Set after start-up, this also overrides a -style option and the desktop's choice.
    QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    if (!fusion) return;
    QApplication::setStyle(fusion);
    // A palette set by the program stays when the desktop switches to a dark scheme.
    application.setPalette(fusion->standardPalette());
}

} // namespace vantrel
