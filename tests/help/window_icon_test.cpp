// The windows' icon: present in every size the desktop asks for, with its colours intact.
#include "support/ui_driver.h"

#include <QApplication>
#include <QIcon>
#include <gtest/gtest.h>

namespace vantrel {
namespace {

using namespace testing;

TEST(WindowIcon, EveryWindowCarriesTheApplicationIcon) {
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (int size : {16, 32, 64, 128})
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;

    App app;
    for (const auto& window : app.windows->windows())
        EXPECT_EQ(window->windowIcon().cacheKey(), icon.cacheKey());
}

TEST(WindowIcon, PixelsKeepTheirChannelOrderAndTransparency) {
    const QImage image = QApplication::windowIcon().pixmap(QSize(64, 64)).toImage();
    ASSERT_EQ(image.size(), QSize(64, 64));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "the rounded corner is transparent";
    const QRgb tile = image.pixel(8, 32); // the teal-blue tile left of the sign
    EXPECT_EQ(qAlpha(tile), 255);
    EXPECT_GT(qBlue(tile), qRed(tile) + 60);
    EXPECT_GT(qGreen(tile), qRed(tile) + 40);
}

} // namespace
} // namespace vantrel
