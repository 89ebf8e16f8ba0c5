#include "recorder/record_table.h"

#include "common/failure.h"
#include "common/number_text.h"

#include <algorithm>

namespace vantrel {

RecordTable::RecordTable() : data_(std::make_unique<RowStore>()) {}
RecordTable::~RecordTable() = default;
RecordTable::RecordTable(RecordTable&&) noexcept = default;
RecordTable& RecordTable::operator=(RecordTable&&) noexcept = default;

void RecordTable::keepRowsOf(const RecordTable& other, int first) {
    auto copyRow = [&](int row) {
        for (int column = 0; column < kColumns; ++column)
            setCell(column, row, other.cell(column, row));
    };
    copyRow(0);
    const int last = std::max(other.storedRows(), static_cast<int>(other.numbers_.size())) - 1;
    for (int row = std::max(first, 1); row <= last; ++row)
        copyRow(row);
}

void RecordTable::setRowCount(int rowCount) {
    rowCount_ = std::clamp(rowCount, 2, kMaxRowCount);
}

std::string rowLimitWarning(std::string_view cause) {
    return std::string(cause) + "表格的总行数不能超过" + integerText(RecordTable::kMaxRowCount - 1) + "行！";
}

std::string_view RecordTable::cell(int column, int row) const {
    if (row < 0 || column < 0 || column >= kColumns) return {};
    if (column == 0)
        return row < static_cast<int>(numbers_.size()) ? numbers_[row].text(0) : std::string_view();
    const RowStore::Row* texts = data_->find(row);
    return texts ? texts->text(column - 1) : std::string_view();
}

void RecordTable::setCell(int column, int row, std::string_view text) {
    if (row < 0 || column < 0 || column >= kColumns) return;
    if (column > 0) {
        if (text.empty() && row >= data_->size()) return;
        data_->at(row).set(column - 1, text);
        return;
    }
    if (row >= static_cast<int>(numbers_.size())) {
        if (text.empty()) return;
        numbers_.resize(static_cast<std::size_t>(row) + 1);
    }
    numbers_[row].set(0, text);
    if (row <= numberedThrough_ && !holdsOwnNumber(row)) numberedThrough_ = row - 1;
}

bool RecordTable::holdsOwnNumber(int row) const {
    return cell(0, row) == integerText(row);
}

void RecordTable::numberRows(int first, int last) {
    first = std::max(first, 1);
    if (first > last) return;
    if (static_cast<int>(numbers_.size()) <= last) numbers_.resize(static_cast<std::size_t>(last) + 1);
    const bool extendsKnownRun = first <= numberedThrough_ + 1;
    const int from = extendsKnownRun ? std::max(first, numberedThrough_ + 1) : first;
    for (int row = from; row <= last; ++row)
        numbers_[row].set(0, integerText(row));
    if (extendsKnownRun) numberedThrough_ = std::max(numberedThrough_, last);
}

void RecordTable::clearData(int first, int last) {
    first = std::max(first, 0);
    last = std::min(last, data_->size() - 1);
    for (int row = first; row <= last; ++row)
        data_->at(row).clear();
}

void RecordTable::reserveRows(int lastRow) {
    if (lastRow >= data_->size()) data_->insertEmpty(data_->size(), lastRow + 1 - data_->size());
}

int RecordTable::storedRows() const {
    return data_->size();
}

void RecordTable::insertEmptyRows(int at, int count) {
    // Rows past the stored ones read empty already: moving them changes nothing.
    if (at < data_->size()) data_->insertEmpty(at, count);
}

void RecordTable::addRow(int at) {
    const int n = dataRows();
    if (rowCount_ >= kMaxRowCount) throw Warning(rowLimitWarning("添加后"));
    at = std::clamp(at, 1, n);
    // The spare row's texts give way to the row above it; rows beyond it stay where they are.
    data_->erase(n + 1, 1);
    insertEmptyRows(at, 1);
    rowCount_ = n + 2;
    setCell(0, n + 2, integerText(n + 2));
}

void RecordTable::deleteRow(int at) {
    if (dataRows() == 1) {
        clearData(1, 1);
        return;
    }
    removeRow(at);
}

void RecordTable::removeRow(int r) {
    const int n = dataRows();
    if (r < 1 || r > n) return;
    data_->erase(r, 1);
    // The old spare row moved up to n; an empty row at n + 1 keeps the rows beyond in place.
    insertEmptyRows(n + 1, 1);
    rowCount_ = n;
    renumber();
}

void RecordTable::deleteAllRows() {
    clearData(1, rowCount_);
    rowCount_ = 2;
}

void RecordTable::addRows(int at, int count) {
    const int n = dataRows();
    if (at < 1 || at > n || count < 1) return;
    if (count > kMaxRowCount - rowCount_) throw Warning(rowLimitWarning("添加后"));
    data_->erase(n + 1, count);
    insertEmptyRows(at, count);
    rowCount_ = n + count + 1;
    numberRows(1, n + count + 1);
}

void RecordTable::addRowsAtEnd(int count) {
    if (count < 1) return;
    if (count > kMaxRowCount - rowCount_) throw Warning(rowLimitWarning("添加后"));
    const int n = dataRows();
    clearData(n + 1, n + count);
    rowCount_ = n + count + 1;
    numberRows(n + 1, n + count + 1);
}

void RecordTable::deleteRows(int first, int last) {
    const int n = dataRows();
    first = std::max(first, 1);
    last = std::min(last, n);
    if (first > last) return;
    if (first == 1 && last == n) {
        deleteAllRows();
        return;
    }
    const int count = last - first + 1;
    data_->erase(first, count);
    insertEmptyRows(n - count + 1, count);
    rowCount_ = n - count + 1;
}

} // namespace vantrel
