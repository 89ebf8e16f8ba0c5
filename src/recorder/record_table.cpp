#include "recorder/record_table.h"

#include "common/failure.h"
#include "common/number_text.h"

#include <algorithm>

namespace vantrel {

// Columns 1..3 of rows 0..size()-1 in blocks of contiguous rows. A block holds at most
// kMaxBlock rows; an insert or erase touches the rows of the blocks at its ends and shifts
// only the block list, which for a million rows is a few dozen entries. A full block is
// megabytes long, so that a large table comes in huge pages.
class RecordTable::DataStore {
  public:
    using Row = PackedTexts<3, 48>;
    using Block = std::vector<Row, HugePageAllocator<Row>>;

    int size() const { return static_cast<int>(starts_.empty() ? 0 : starts_.back()); }

    const Row* find(int row) const {
        if (row < 0 || row >= size()) return nullptr;
        const auto [block, offset] = locate(row);
        return &blocks_[block][offset];
    }

    Row& at(int row) {
        if (row >= size()) insertEmpty(size(), row + 1 - size());
        const auto [block, offset] = locate(row);
        return blocks_[block][offset];
    }

    // Inserts `count` empty rows before `row` (0 <= row <= size()).
    void insertEmpty(int row, int count) {
        if (count <= 0) return;
        if (row >= size()) {
            appendEmpty(count);
            return;
        }
        auto [block, offset] = locate(row);
        Block& target = blocks_[block];
        if (static_cast<int>(target.size()) + count <= kMaxBlock) {
            target.insert(target.begin() + offset, static_cast<std::size_t>(count), Row{});
            updateStarts(block);
            return;
        }
        // Split the block at the insertion point and put whole blocks of empty rows between.
        Block tail(std::make_move_iterator(target.begin() + offset), std::make_move_iterator(target.end()));
        target.erase(target.begin() + offset, target.end());
        std::vector<Block> inserted;
        for (int left = count; left > 0;) {
            const int size = std::min(left, kFillBlock);
            inserted.emplace_back(static_cast<std::size_t>(size));
            left -= size;
        }
        if (!tail.empty()) inserted.push_back(std::move(tail));
        blocks_.insert(blocks_.begin() + block + 1, std::make_move_iterator(inserted.begin()),
                       std::make_move_iterator(inserted.end()));
        dropEmptyBlock(block);
        updateStarts(0);
    }

    // Removes rows first..first+count-1 (clamped to the stored rows).
    void erase(int first, int count) {
        if (first >= size() || count <= 0) return;
        count = std::min(count, size() - first);
        auto [block, offset] = locate(first);
        std::size_t firstTouched = block;
        while (count > 0) {
            Block& rows = blocks_[block];
            const int taken = std::min(count, static_cast<int>(rows.size()) - offset);
            if (offset == 0 && taken == static_cast<int>(rows.size())) {
                blocks_.erase(blocks_.begin() + block);
            } else {
                rows.erase(rows.begin() + offset, rows.begin() + offset + taken);
                ++block;
                offset = 0;
            }
            count -= taken;
        }
        mergeSmall(firstTouched);
        updateStarts(firstTouched == 0 ? 0 : firstTouched - 1);
    }

  private:
    // A filled block takes one huge page. Inserting at the top of a full block moves 4 MB,
    // well under a millisecond.
    static constexpr int kFillBlock = static_cast<int>(kHugePageBytes / sizeof(Row));
    static constexpr int kMaxBlock = 2 * kFillBlock;

    std::pair<std::size_t, int> locate(int row) const {
        if (cachedBlock_ < blocks_.size() && row >= blockStart(cachedBlock_) && row < starts_[cachedBlock_]) {
            return {cachedBlock_, row - blockStart(cachedBlock_)};
        }
        const auto end = std::upper_bound(starts_.begin(), starts_.end(), row);
        const auto block = static_cast<std::size_t>(end - starts_.begin());
        cachedBlock_ = block;
        return {block, row - blockStart(block)};
    }

    // starts_[b] is the row just past block b, so block b starts at starts_[b-1].
    int blockStart(std::size_t block) const { return block == 0 ? 0 : starts_[block - 1]; }

    void updateStarts(std::size_t from) {
        starts_.resize(blocks_.size());
        int end = blockStart(std::min(from, blocks_.size()));
        for (std::size_t b = from; b < blocks_.size(); ++b) {
            end += static_cast<int>(blocks_[b].size());
            starts_[b] = end;
        }
        cachedBlock_ = 0;
    }

    void appendEmpty(int count) {
        const std::size_t from = blocks_.empty() ? 0 : blocks_.size() - 1;
        while (count > 0) {
            if (blocks_.empty() || static_cast<int>(blocks_.back().size()) >= kFillBlock)
                blocks_.emplace_back();
            Block& last = blocks_.back();
            const int added = std::min(count, kFillBlock - static_cast<int>(last.size()));
            last.resize(last.size() + static_cast<std::size_t>(added));
            count -= added;
        }
        updateStarts(from);
    }

    void dropEmptyBlock(std::size_t block) {
        if (block < blocks_.size() && blocks_[block].empty()) blocks_.erase(blocks_.begin() + block);
    }

    // Joins the block at `block` with its neighbour when both became small, so that many
    // deletions do not leave a long list of tiny blocks.
    void mergeSmall(std::size_t block) {
        if (block == 0 || block >= blocks_.size()) return;
        Block& before = blocks_[block - 1];
        Block& after = blocks_[block];
        if (before.size() + after.size() > static_cast<std::size_t>(kFillBlock)) return;
        before.insert(before.end(), std::make_move_iterator(after.begin()),
                      std::make_move_iterator(after.end()));
        blocks_.erase(blocks_.begin() + block);
    }

    std::vector<Block> blocks_;
    std::vector<int> starts_;
    mutable std::size_t cachedBlock_ = 0;
};

RecordTable::RecordTable() : data_(std::make_unique<DataStore>()) {}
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
    const DataStore::Row* texts = data_->find(row);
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
