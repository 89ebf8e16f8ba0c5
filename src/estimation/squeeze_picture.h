// The picture of one squeeze report: a number line per step, each zoomed to the bracket of the
// step before, with the step's bracket K…J marked on it and labelled with the report's own
// texts, and the root marked in red. The even form shows its negative ladder to the left of
// its positive one, as on the number line.
#pragma once

#include "estimation/report_reading.h"
#include "ui/picture_window.h"

namespace vantrel {

class SqueezePicture : public PictureView {
    Q_OBJECT
  public:
    explicit SqueezePicture(QWidget* parent);

    // The view takes the picture's own size, which grows with the number of steps.
    void setReport(SqueezeReport report);
    const SqueezeReport& report() const { return report_; }

    // The heading and each step's bracket, as the report writes them.
    QString description() const override;

    QSize sizeHint() const override { return naturalSize(); }
    QSize pictureSize() const override { return naturalSize(); }
    void paintPicture(QPainter& painter, QSize size) const override;

  private:
    QSize naturalSize() const;
    const LadderDrawing& drawingOf(const SqueezeLadder& ladder) const;
    void paintLadder(QPainter& painter, const LadderDrawing& drawing, int left, int top) const;

    SqueezeReport report_;
    // One per ladder of the report, in its order.
    std::vector<LadderDrawing> drawings_;
};

} // namespace vantrel
