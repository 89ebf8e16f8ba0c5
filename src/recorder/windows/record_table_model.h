// Adapts a RecordTable to Qt's item views and nothing more: model row i is data row i + 1,
// model column c is table column c + 1. The title row is the horizontal header and the
// number column the vertical header, so neither scrolls nor can be edited.
#pragma once

#include <QAbstractTableModel>

namespace vantrel {

class RecordTable;

class RecordTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    RecordTableModel(RecordTable& table, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // After the store was written directly: follows its row count and repaints every cell and
    // the column titles (the view repaints the number column).
    void refresh();
    // After one row's cells changed.
    void rowChanged(int tableRow);

  private:
    RecordTable& table_;
    int shownRows_;
};

} // namespace vantrel
