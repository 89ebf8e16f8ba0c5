/*
 * Maps the two design family names to substitute faces and hands out one shared font per family
 * and pixel size, each family with a cache of its own because the cache key is the size alone.
 */
#include "ui/fonts.h"

#include <QApplication>
#include <map>

namespace vantrel {
namespace {

const QFont& cachedFont(std::map<int, QFont>& cache, const char* family, int pixelSize) {
    auto found = cache.find(pixelSize);
    if (found == cache.end()) {
        QFont font(QString::fromUtf8(family));
        font.setPixelSize(pixelSize);
        found = cache.emplace(pixelSize, font).first;
    }
    // A map's nodes never move and nothing is erased, so the reference stays valid while other
    // sizes are added.
    return found->second;
}

} // namespace

void installFontSubstitutions() {
    QFont::insertSubstitutions(QStringLiteral("黑体"),
                               {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Zen Hei")});
    QFont::insertSubstitutions(QStringLiteral("宋体"),
                               {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("AR PL UMing CN")});
    QFont base(QStringLiteral("Noto Sans CJK SC"));
    base.setPixelSize(12);
    QApplication::setFont(base);
}

const QFont& heitiFont(int pixelSize) {
    static std::map<int, QFont> cache;
    return cachedFont(cache, "黑体", pixelSize);
}

const QFont& songtiFont(int pixelSize) {
    static std::map<int, QFont> cache;
    return cachedFont(cache, "宋体", pixelSize);
}

} // namespace vantrel
