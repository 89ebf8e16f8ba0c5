// Windows that show a picture the program draws, the squeeze of an estimation or the chart of
// a record table. The picture is drawn by one function onto any painter, so the window, a PNG
// image, an SVG file and the clipboard all get the same picture. Each window's "图片(&P)" menu
// saves it as PNG or SVG and copies it. Picture windows are modeless and can be resized.
#pragma once

#include "ui/user_dialogs.h"
#include "ui/window_base.h"

#include <QByteArray>
#include <QImage>
#include <QWidget>
#include <functional>

class QPainter;

namespace vantrel {

// A screen reader finds a picture as an image whose description says what it shows; the
// keyboard reaches it like any control, so that the reader speaks that description.
class PictureView : public QWidget {
    Q_OBJECT
  public:
    explicit PictureView(QWidget* parent);

    // Draws the whole picture into a rectangle of `size` at the painter's origin.
    virtual void paintPicture(QPainter& painter, QSize size) const = 0;
    // The size the picture is saved and copied at; the view's own unless it says otherwise.
    virtual QSize pictureSize() const { return size(); }
    // What the picture shows, in words; worked out only when a screen reader asks.
    virtual QString description() const { return {}; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    // Tells a screen reader, if one listens, that what the picture shows changed.
    void descriptionChanged();
};

class PictureWindow : public WindowBase {
    Q_OBJECT
  public:
    // `fileName` is the name the save dialogs start from, without its extension.
    PictureWindow(UserDialogs& dialogs, const QString& caption, QSize minimumClient, const QString& fileName);

    virtual PictureView* pictureView() const = 0;

    // The picture at its size, on white.
    QImage pictureImage() const;
    // The picture as an SVG document.
    QByteArray pictureSvg() const;

    void savePng();     // 保存为PNG图片
    void saveSvg();     // 保存为SVG图片
    void copyPicture(); // 复制图片

  private:
    // Asks for the file first: a picture is drawn only for a name the user chose.
    void savePicture(FileRequest& request, const std::function<QByteArray()>& render);

    FileRequest pngRequest_;
    FileRequest svgRequest_;
};

} // namespace vantrel
