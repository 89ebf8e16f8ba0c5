#include "recorder/windows/chart_window.h"

#include "recorder/record_table.h"
#include "recorder/recorder_kind.h"
#include "recorder/windows/chart_view.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vantrel {
namespace {

QString chartCaption(RecorderKind kind) {
    return QStringLiteral("图表 - ") + QString::fromUtf8(kindInfo(kind).name) +
           QStringLiteral(" - Vantrel V1.2");
}

QCheckBox* logBox(QWidget* parent, const char* name, const QString& caption) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

ChartWindow::ChartWindow(UserDialogs& dialogs, RecorderKind kind, const RecordTable& table)
    : PictureWindow(dialogs, chartCaption(kind), QSize(480, 320), QStringLiteral("图表")), table_(table),
      data_(kind) {
    view = new ChartView(data_, kindInfo(kind), client());
    logXBox = logBox(client(), "logx", QStringLiteral("对数横轴"));
    logYBox = logBox(client(), "logy", QStringLiteral("对数纵轴"));
    connect(logXBox, &QCheckBox::toggled, this, command([this] { applyLogAxes(); }));
    connect(logYBox, &QCheckBox::toggled, this, command([this] { applyLogAxes(); }));

    auto* options = new QHBoxLayout;
    options->setContentsMargins(12, 4, 12, 8);
    options->addWidget(logXBox);
    options->addSpacing(16);
    options->addWidget(logYBox);
    options->addStretch();
    auto* layout = new QVBoxLayout(client());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view, 1);
    layout->addLayout(options);
}

PictureView* ChartWindow::pictureView() const {
    return view;
}

void ChartWindow::setTitle(const QString& title) {
    view->setTitle(title);
}

void ChartWindow::onShow() {
    if (outOfDate_) readTable();
}

void ChartWindow::followRow(int row) {
    if (!isVisible()) {
        outOfDate_ = true;
        return;
    }
    data_.readRow(table_, row);
    offerLogAxes(false);
    view->dataChanged();
}

void ChartWindow::followTable() {
    if (!isVisible()) {
        outOfDate_ = true;
        return;
    }
    readTable();
}

void ChartWindow::readTable() {
    data_.readTable(table_);
    outOfDate_ = false;
    offerLogAxes(true);
    view->dataChanged();
}

void ChartWindow::offerLogAxes(bool suggest) {
    const auto offer = [suggest](QCheckBox* box, const ValueSpan& span) {
        const bool possible = logScalePossible(span);
        box->setEnabled(possible);
        if (!possible || suggest) box->setChecked(possible && logScaleSuggested(span));
    };
    offer(logXBox, data_.xSpan());
    offer(logYBox, data_.ySpan());
    applyLogAxes();
}

void ChartWindow::applyLogAxes() {
    view->setLogAxes(logXBox->isChecked(), logYBox->isChecked());
}

} // namespace vantrel
