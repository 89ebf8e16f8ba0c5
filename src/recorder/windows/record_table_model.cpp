#include "recorder/windows/record_table_model.h"

#include "recorder/record_table.h"
#include "ui/qt_text.h"

namespace vantrel {

RecordTableModel::RecordTableModel(RecordTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table), shownRows_(table.dataRows()) {}

int RecordTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shownRows_;
}

int RecordTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : RecordTable::kColumns - 1;
}

QVariant RecordTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    return qt(table_.cell(index.column() + 1, index.row() + 1));
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal) return qt(table_.cell(section + 1, 0));
    return qt(table_.cell(0, section + 1));
}

Qt::ItemFlags RecordTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

void RecordTableModel::refresh() {
    const int rows = table_.dataRows();
    if (rows > shownRows_) {
        beginInsertRows({}, shownRows_, rows - 1);
        shownRows_ = rows;
        endInsertRows();
    } else if (rows < shownRows_) {
        beginRemoveRows({}, rows, shownRows_ - 1);
        shownRows_ = rows;
        endRemoveRows();
    }
    // Only the visible cells are fetched again, so this costs the same for any table size.
    emit dataChanged(index(0, 0), index(shownRows_ - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    // The numbers: QHeaderView walks every section named in headerDataChanged, which for a
    // million rows is noticeable, so the view repaints its number column itself instead.
}

void RecordTableModel::rowChanged(int tableRow) {
    const int row = tableRow - 1;
    if (row < 0 || row >= shownRows_) return;
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

} // namespace vantrel
