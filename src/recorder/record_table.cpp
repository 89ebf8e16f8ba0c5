/*
 * Keeps a recorder's texts in two stores, the numbers of column 0 by row position in numbers_ and
 * columns 1..3 in the movable rows of data_. The operations that insert or delete rows pair
 * eraseRows with insertEmptyRows over equal counts, so that rows beyond the affected stretch keep
 * their positions, and then set rowCount_. With a listener attached, cell writes hand it the old
 * contents first, while splices hand it the removed rows afterwards; a change of rowCount_ alone
 * is not reported. swapNumber, swapRows, setNewNumbers and swapContents are the way back for such
 * a recording and report nothing.
 */
#include "recorder/record_table.h"

#include "common/failure.h"
#include "common/number_text.h"

#include <algorithm>

namespace vantrel {

namespace {
// A clear of more rows than this, while a listener is told, moves the rows out instead of
// handing it each row: clearing a million rows and undoing it move blocks.
constexpr int kRowsClearedByMoving = 1024;
} // namespace

RecordTable::RecordTable() : data_(std::make_unique<RowStore>()) {}
RecordTable::~RecordTable() = default;

// The listener stays with the table it listens to, so it is neither moved nor swapped.
RecordTable::RecordTable(RecordTable&& other) noexcept
    : layout(other.layout), rowCount_(other.rowCount_), data_(std::move(other.data_)),
      numbers_(std::move(other.numbers_)), numberedThrough_(other.numberedThrough_) {}

RecordTable& RecordTable::operator=(RecordTable&& other) {
    if (this == &other) return *this;
    // Comes before the swap because the listener may throw to refuse, or take the old contents out
    // for itself.
    if (listener_) listener_->replacing(*this);
    swapContents(other);
    return *this;
}

void RecordTable::swapContents(RecordTable& other) noexcept {
    std::swap(layout, other.layout);
    std::swap(rowCount_, other.rowCount_);
    std::swap(data_, other.data_);
    std::swap(numbers_, other.numbers_);
    std::swap(numberedThrough_, other.numberedThrough_);
}

std::size_t RecordTable::heldBytes() const {
    // data_ is null in a table that was moved from by construction.
    std::size_t bytes = data_ ? data_->bytes() : 0;
    bytes += numbers_.capacity() * sizeof(Number);
    for (const Number& number : numbers_)
        bytes += number.heapBytes();
    return bytes;
}

void RecordTable::keepRowsOf(const RecordTable& other, int first) {
    auto copyRow = [&](int row) {
        for (int column = 0; column < kColumns; ++column)
            setCell(column, row, other.cell(column, row));
    };
    copyRow(0);
    // Numbers and data rows grow independently, so the longer of the two decides how far there is
    // anything to copy.
    const int last = std::max(other.storedRows(), static_cast<int>(other.numbers_.size())) - 1;
    for (int row = std::max(first, 1); row <= last; ++row)
        copyRow(row);
}

void RecordTable::setRowCount(int rowCount) {
    rowCount_ = std::clamp(rowCount, 2, kMaxRowCount);
}

std::string rowLimitWarning(std::string_view cause) {
    // The limit counts the title row, the message does not: 10000000 - 1 gives the 9999999 shown.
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
    if (column == 0) {
        writeNumber(row, text);
        return;
    }
    // Writing what the cell holds changes nothing, and a recording keeps nothing of it.
    if (cell(column, row) == text) return;
    RowStore::Row& texts = data_->at(row);
    // The listener gets a reference to the live row, so it has to be told before the text is
    // overwritten; if it throws, the old text still stands.
    if (listener_) listener_->rowWriting(row, texts);
    texts.set(column - 1, text);
}

void RecordTable::setDataCells(int row, const std::array<std::string_view, 3>& texts) {
    if (row < 0) return;
    const RowStore::Row* current = data_->find(row);
    if (current && current->text(0) == texts[0] && current->text(1) == texts[1] &&
        current->text(2) == texts[2])
        return;
    RowStore::Row& rowTexts = data_->at(row);
    if (listener_) listener_->rowWriting(row, rowTexts);
    rowTexts.setAll(texts);
}

void RecordTable::swapNumber(int row, Number& number) {
    std::swap(numbers_[static_cast<std::size_t>(row)], number);
    // A foreign number inside the known run cuts the run just above it: with numberedThrough_ at
    // 8, changing row 5 lowers it to 4. Rows 6..8 are then compared again by the next numberRows.
    if (row <= numberedThrough_ && !holdsOwnNumber(row)) numberedThrough_ = row - 1;
}

// Undoes and redoes a splice, and the two counts may differ. An insertion of 3 empty rows at 5 is
// undone by taking 3 rows and putting an empty run, and redone by taking 0 and putting the 3 back.
RowStore::Run RecordTable::swapRows(int at, int count, RowStore::Run rows) {
    RowStore::Run taken = data_->take(at, count);
    data_->put(at, std::move(rows));
    return taken;
}

void RecordTable::setNewNumbers(int first, int last, bool numbered) {
    if (static_cast<int>(numbers_.size()) <= last) numbers_.resize(static_cast<std::size_t>(last) + 1);
    for (int row = first; row <= last; ++row)
        numbers_[static_cast<std::size_t>(row)].set(0, numbered ? integerText(row) : std::string());
    // Emptied numbers end the known run before `first`; new ones lengthen it only if they join it
    // without a gap.
    if (!numbered)
        numberedThrough_ = std::min(numberedThrough_, first - 1);
    else if (numberedThrough_ >= first - 1)
        numberedThrough_ = std::max(numberedThrough_, last);
}

void RecordTable::writeNumber(int row, std::string_view text) {
    if (cell(0, row) == text) return;
    // Grows the column first, so that the listener can be shown an existing, empty number.
    if (row >= static_cast<int>(numbers_.size())) numbers_.resize(static_cast<std::size_t>(row) + 1);
    if (listener_) listener_->numberWriting(row, numbers_[row]);
    numbers_[row].set(0, text);
    if (row <= numberedThrough_ && !holdsOwnNumber(row)) numberedThrough_ = row - 1;
}

bool RecordTable::holdsOwnNumber(int row) const {
    return cell(0, row) == integerText(row);
}

void RecordTable::numberRows(int first, int last) {
    first = std::max(first, 1);
    if (first > last) return;
    const int hadNumbers = static_cast<int>(numbers_.size());
    if (hadNumbers <= last) numbers_.resize(static_cast<std::size_t>(last) + 1);
    // If the range touches the known run, rows inside the run are skipped unread. With
    // numberedThrough_ at 5, numberRows(1, 8) starts at row 6 and raises it to 8; numberRows(8, 9)
    // leaves a gap, so it stays at 5.
    const bool extendsKnownRun = first <= numberedThrough_ + 1;
    const int from = extendsKnownRun ? std::max(first, numberedThrough_ + 1) : first;
    // Rows that had no number are recorded as one range, not row by row.
    const int firstNew = std::max(from, hadNumbers);
    for (int row = from; row <= last; ++row) {
        const std::string number = integerText(row);
        if (numbers_[row].text(0) == number) continue;
        if (listener_ && row < firstNew) listener_->numberWriting(row, numbers_[row]);
        numbers_[row].set(0, number);
    }
    // Told after the loop, for rows past the former end of numbers_ only. With 7 numbers held and
    // rows 6..8 to write, row 6 is reported singly and 7..8 as this range.
    if (listener_ && firstNew <= last) listener_->numbersAdded(firstNew, last);
    if (extendsKnownRun) numberedThrough_ = std::max(numberedThrough_, last);
}

void RecordTable::clearData(int first, int last) {
    first = std::max(first, 0);
    // Rows past the stored ones already read empty, so the range is cut there.
    last = std::min(last, data_->size() - 1);
    if (first > last) return;
    if (listener_ && last - first >= kRowsClearedByMoving) {
        const int count = last - first + 1;
        RowStore::Run cleared = data_->take(first, count);
        data_->insertEmpty(first, count);
        listener_->spliced(first, std::move(cleared), count);
        return;
    }
    for (int row = first; row <= last; ++row) {
        RowStore::Row& texts = data_->at(row);
        // Skipping empty rows keeps them out of the recording.
        if (texts.empty()) continue;
        if (listener_) listener_->rowWriting(row, texts);
        texts.clear();
    }
}

void RecordTable::reserveRows(int lastRow) {
    if (lastRow >= data_->size()) data_->insertEmpty(data_->size(), lastRow + 1 - data_->size());
}

void RecordTable::reserveNumbers(int lastRow) {
    numbers_.reserve(static_cast<std::size_t>(lastRow) + 1);
}

int RecordTable::storedRows() const {
    return data_->size();
}

void RecordTable::insertEmptyRows(int at, int count) {
    // Rows past the stored ones read empty already: moving them changes nothing.
    if (at >= data_->size() || count <= 0) return;
    data_->insertEmpty(at, count);
    if (listener_) listener_->spliced(at, RowStore::Run(), count);
}

void RecordTable::eraseRows(int first, int count) {
    if (!listener_) {
        data_->erase(first, count);
        return;
    }
    RowStore::Run taken = data_->take(first, count);
    // Nothing is reported when no stored row was taken.
    if (taken.size() > 0) listener_->spliced(first, std::move(taken), 0);
}

void RecordTable::addRow(int at) {
    const int n = dataRows();
    if (rowCount_ >= kMaxRowCount) throw Warning(rowLimitWarning("添加后"));
    at = std::clamp(at, 1, n);
    // The spare row's texts give way to the row above it; rows beyond it stay where they are.
    eraseRows(n + 1, 1);
    insertEmptyRows(at, 1);
    rowCount_ = n + 2;
    // Row n + 2 is the new spare row; the old spare row n + 1 is now a data row.
    setCell(0, n + 2, integerText(n + 2));
}

void RecordTable::deleteRow(int at) {
    // Removing the only data row would bring RowCount down to 1, below its minimum of 2, so the
    // row is emptied instead.
    if (dataRows() == 1) {
        clearData(1, 1);
        return;
    }
    removeRow(at);
}

void RecordTable::removeRow(int r) {
    const int n = dataRows();
    if (r < 1 || r > n) return;
    eraseRows(r, 1);
    // The old spare row moved up to n; an empty row at n + 1 keeps the rows beyond in place.
    insertEmptyRows(n + 1, 1);
    rowCount_ = n;
    renumber();
}

void RecordTable::deleteAllRows() {
    // Runs up to rowCount_ to include the spare row, and must precede the reset that loses the old
    // count.
    clearData(1, rowCount_);
    rowCount_ = 2;
}

void RecordTable::addRows(int at, int count) {
    const int n = dataRows();
    if (at < 1 || at > n || count < 1) return;
    // Subtracting from the limit, rather than adding to rowCount_, cannot overflow for a huge
    // count.
    if (count > kMaxRowCount - rowCount_) throw Warning(rowLimitWarning("添加后"));
    // With n = 9, at = 3 and count = 2, the texts of rows 10 and 11 are dropped, rows 3..9 land on
    // 5..11 and row 12 stays put as the new spare row.
    eraseRows(n + 1, count);
    insertEmptyRows(at, count);
    rowCount_ = n + count + 1;
    numberRows(1, n + count + 1);
}

void RecordTable::addRowsAtEnd(int count) {
    if (count < 1) return;
    if (count > kMaxRowCount - rowCount_) throw Warning(rowLimitWarning("添加后"));
    const int n = dataRows();
    // Only rows that become data rows are emptied; the new spare row n + count + 1 keeps any text
    // it held.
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
    eraseRows(first, count);
    // Refills the end of the old data rows: with n = 9, deleting 3..5 moves 6..9 to 3..6, and
    // empty rows at 7..9 hold row 10 in place. RowCount becomes 7, making row 7 the spare row.
    insertEmptyRows(n - count + 1, count);
    rowCount_ = n - count + 1;
}

} // namespace vantrel
