// What every picture window must do with its picture: save it as PNG and SVG files that open
// at the picture's size, copy it, and report a file it cannot create.
#pragma once

#include "support/recording_dialogs.h"
#include "ui/picture_window.h"

#include <QString>

namespace vantrel::testing {

// Saves through the window's "图片" menu into `folder`, then copies.
void expectPictureSavedAndCopied(PictureWindow& window, RecordingDialogs& dialogs, const QString& folder);

// True when some pixel of the image is not white: a picture was drawn.
bool drawsSomething(const QImage& image);

} // namespace vantrel::testing
