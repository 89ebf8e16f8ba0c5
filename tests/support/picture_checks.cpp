/*
 * Runs a picture window's save and copy commands against scripted dialog answers and checks what
 * comes out. The size and image read from the window at the start are the reference for the PNG,
 * the SVG and the clipboard. The steps share one RecordingDialogs, whose records build up until
 * cleared, so the order of steps and clears matters.
 */
#include "support/picture_checks.h"

#include "support/ui_driver.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSvgRenderer>
#include <gtest/gtest.h>

namespace vantrel::testing {

bool drawsSomething(const QImage& image) {
    // In RGB32 each pixel reads with alpha 255, so it compares directly with qRgb. An image
    // without pixels skips the loops and counts as blank.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if (rgb.pixel(x, y) != qRgb(255, 255, 255)) return true;
    return false;
}

void expectPictureSavedAndCopied(PictureWindow& window, RecordingDialogs& dialogs, const QString& folder) {
    const QSize size = window.pictureView()->pictureSize();
    ASSERT_FALSE(size.isEmpty());
    const QImage shown = window.pictureImage();
    EXPECT_TRUE(drawsSomething(shown));

    const QString png = folder + QStringLiteral("/图片.png");
    dialogs.clear();
    dialogs.fileAnswers = {png};
    trigger(&window, "savepng");
    ASSERT_EQ(dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(dialogs.saveRequests[0].filters, QStringList{"PNG图片(*.png)"});
    EXPECT_EQ(dialogs.last().title, "保存成功");
    EXPECT_EQ(dialogs.last().text, "图片保存成功！");
    EXPECT_GT(QFileInfo(png).size(), 0);
    const QImage saved(png);
    EXPECT_EQ(saved.size(), size);
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), shown.convertToFormat(QImage::Format_RGB32));

    const QString svg = folder + QStringLiteral("/图片.svg");
    dialogs.fileAnswers = {svg};
    trigger(&window, "savesvg");
    // The PNG request is still recorded, so the SVG one is the last.
    EXPECT_EQ(dialogs.saveRequests.back().filters, QStringList{"SVG图片(*.svg)"});
    EXPECT_GT(QFileInfo(svg).size(), 0);
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox().size(), size);
    EXPECT_EQ(renderer.defaultSize(), size);

    // An image left from earlier could otherwise pass the size check.
    QGuiApplication::clipboard()->clear();
    trigger(&window, "copypicture");
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), size);

    // A cancelled dialog saves nothing; a file that cannot be created is the error box's.
    dialogs.clear();
    dialogs.fileAnswers = {QString()};
    trigger(&window, "savepng");
    EXPECT_TRUE(dialogs.shown.empty());
    const QString nowhere = folder + QStringLiteral("/没有的文件夹/图片.png");
    dialogs.fileAnswers = {nowhere};
    trigger(&window, "savepng");
    // The cancelled save added no box, so the one counted here is the error.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.last().icon, MessageIcon::Error);
    EXPECT_EQ(dialogs.last().text,
              QStringLiteral("Cannot create file \"%1\". No such file or directory.").arg(nowhere));
}

} // namespace vantrel::testing
