// 图表 - 乘方记录器 - Vantrel V1.2 (and 开方记录器): the chart of a recorder's table, opened
// from the grid's context menu. It follows the table while it is shown: the recorder tells it
// of each edited row and of each command that rewrote the table. A hidden chart only notes that
// it is out of date and reads the table again when it is shown.
#pragma once

#include "recorder/chart_data.h"
#include "ui/picture_window.h"

class QCheckBox;

namespace vantrel {

class ChartView;
class RecordTable;

class ChartWindow : public PictureWindow {
    Q_OBJECT
  public:
    ChartWindow(UserDialogs& dialogs, RecorderKind kind, const RecordTable& table);

    // The title drawn above the plot: the recorder's title line, which the recorder keeps it
    // told of.
    void setTitle(const QString& title);

    // Data row `row` was edited.
    void followRow(int row);
    // Any cell and the row count may have changed.
    void followTable();

    const ChartData& data() const { return data_; }
    PictureView* pictureView() const override;

    ChartView* view = nullptr;
    QCheckBox* logXBox = nullptr; // 对数横轴
    QCheckBox* logYBox = nullptr; // 对数纵轴

  protected:
    void onShow() override;

  private:
    void readTable();
    // Offers each logarithmic axis where it can show every value. Reading the whole table also
    // ticks it where the values span three decades or more; an edit leaves the user's choice.
    void offerLogAxes(bool suggest);
    void applyLogAxes();

    const RecordTable& table_;
    ChartData data_;
    bool outOfDate_ = true;
};

} // namespace vantrel
