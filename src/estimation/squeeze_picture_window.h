// 图示 - 根的估算 - Vantrel V1.2: the picture of one squeeze report, opened from the results
// area's context menu. It keeps the report it was given and opens as large as its picture, up
// to the room the screen has; a picture larger than that scrolls.
#pragma once

#include "ui/picture_window.h"

class QScrollArea;

namespace vantrel {

class SqueezePicture;
struct SqueezeReport;

class SqueezePictureWindow : public PictureWindow {
    Q_OBJECT
  public:
    explicit SqueezePictureWindow(UserDialogs& dialogs);

    // Shows the report's picture in place of the one shown, the window fitted to it.
    void showReport(SqueezeReport report);

    PictureView* pictureView() const override;

    SqueezePicture* picture = nullptr;
    QScrollArea* scroll = nullptr;

  private:
    void fitToPicture();
    void setClientArea(QSize size);
    // A window grown for a larger picture is moved back within the screen.
    void keepOnScreen();

    bool placed_ = false;
};

} // namespace vantrel
