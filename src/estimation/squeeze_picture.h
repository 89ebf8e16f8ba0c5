// The picture of one squeeze report: a number line per step, each zoomed to the bracket of the
// step before, with the step's bracket K…J marked on it and labelled with the report's own
// texts, and the root marked in red. The even form shows its negative ladder to the left of
// its positive one, as on the number line. Every line is labelled at both ends, and the
// picture is as wide as its longest labels need; a number too long for a label (a bracket
// hundreds of places deep) keeps its first and last digits around an ellipsis.
#pragma once

#include "estimation/report_reading.h"
#include "ui/picture_window.h"

#include <QRectF>
#include <QString>
#include <vector>

namespace vantrel {

class SqueezePicture : public PictureView {
    Q_OBJECT
  public:
    explicit SqueezePicture(QWidget* parent);

    // The view takes the picture's own size, which grows with the number of steps and the
    // length of their numbers.
    void setReport(SqueezeReport report);
    const SqueezeReport& report() const { return report_; }

    // The heading and each step's bracket, as the report writes them.
    QString description() const override;

    QSize sizeHint() const override { return naturalSize_; }
    QSize pictureSize() const override { return naturalSize_; }
    void paintPicture(QPainter& painter, QSize size) const override;

    // A number of the picture where it is drawn: the values at the ends of a line (below it),
    // or the bracket's K and J (above it), the lower first.
    struct Label {
        enum class Place { LineEnd, BracketEnd };
        Place place;
        std::size_t column; // the ladder, left to right as drawn
        std::size_t rung;
        QString text;
        QRectF rect; // the box its glyphs are drawn in
    };
    const std::vector<Label>& labels() const { return labels_; }

  private:
    // One ladder's column: where its number lines run.
    struct Column {
        const SqueezeLadder* ladder;
        const LadderDrawing* drawing;
        int left;
        int width;
        int lineLeft;
        int lineRight;
    };

    void layOut();
    const LadderDrawing& drawingOf(const SqueezeLadder& ladder) const;
    void paintLadder(QPainter& painter, const Column& column) const;

    SqueezeReport report_;
    // One per ladder of the report, in its order.
    std::vector<LadderDrawing> drawings_;
    std::vector<Column> columns_;
    std::vector<Label> labels_;
    QSize naturalSize_;
};

} // namespace vantrel
