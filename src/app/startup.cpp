#include "app/startup.h"

#include "ui/fonts.h"
#include "ui/look.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>
#include <clocale>

namespace vantrel {
namespace {

// The icon's sizes are stored as raw RGBA pixels: decoding a PNG this early would load Qt's
// image format plugins, which takes longer than building every window.
QIcon applicationIcon() {
    QIcon icon;
    for (int size : {16, 32, 64, 128}) {
        QFile file(QStringLiteral(":/icons/vantrel-%1.rgba").arg(size));
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QByteArray pixels = file.readAll();
        if (pixels.size() != size * size * 4) continue;
        const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), size, size,
                           QImage::Format_RGBA8888);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace

void prepareApplication(QApplication& application) {
    // Qt adopts the desktop locale; number reading and formatting always use ".".
    std::setlocale(LC_NUMERIC, "C");
    application.setApplicationName(QStringLiteral("Vantrel"));
    // Ties the windows to the installed desktop entry, <app id>.desktop (its name and icon).
    QGuiApplication::setDesktopFileName(QStringLiteral(VANTREL_APP_ID));
    QApplication::setWindowIcon(applicationIcon());
    applyDesignLook(application);
    installFontSubstitutions();
    // Qt's own texts (the buttons of message boxes, the file dialogs) in Chinese, like the
    // rest of the program.
    auto* qtTexts = new QTranslator(&application);
    if (qtTexts->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                      QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
}

} // namespace vantrel
