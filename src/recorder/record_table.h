// The record table of a recorder: a four-column text grid whose cells are kept for every
// row index, also beyond RowCount, together with its layout values and row operations.
//
// Row terms: row 0 is the title row, rows 1..RowCount-1 are the data rows (n = RowCount-1
// of them), row RowCount is the spare row. Column 0 is the number column.
//
// Column 0 is bound to its row position: no row operation moves it, they only write numbers
// into it. Columns 1..3 move with their rows. The data columns live in blocks of rows
// (row_store.h), so inserting or deleting rows moves at most one block's rows and never the
// whole table.
#pragma once

#include "common/huge_pages.h"
#include "recorder/packed_texts.h"
#include "recorder/row_store.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantrel {

// The layout values a record file stores, in pixels.
struct TableLayout {
    int height = 214;
    int width = 478;
    int defaultRowHeight = 20;
    std::array<int, 4> columnWidths{30, 120, 120, 180};

    bool operator==(const TableLayout&) const = default;
};

// A rectangle of table cells, first and last column and row included.
struct CellRange {
    int firstColumn;
    int lastColumn;
    int firstRow;
    int lastRow;

    // None when the range is empty (a last row or column before the first).
    std::size_t cellCount() const {
        if (lastRow < firstRow || lastColumn < firstColumn) return 0;
        return static_cast<std::size_t>(lastRow - firstRow + 1) *
               static_cast<std::size_t>(lastColumn - firstColumn + 1);
    }

    bool operator==(const CellRange&) const = default;
};

// The one wording of the row limit, after what would pass it ("添加后", "记录文件的行数过多，"):
// "添加后表格的总行数不能超过9999999行！"
std::string rowLimitWarning(std::string_view cause);

class TableChangeListener;

class RecordTable {
  public:
    static constexpr int kColumns = 4;
    static constexpr int kInitialRowCount = 10;
    // Keeps a table within memory: about 64 bytes a row, so some 640 MB at the limit.
    static constexpr int kMaxRowCount = 10'000'000;

    RecordTable();
    ~RecordTable();
    RecordTable(const RecordTable&) = delete;
    RecordTable& operator=(const RecordTable&) = delete;
    RecordTable(RecordTable&&) noexcept;
    // A table with a change listener hands it the contents an assignment replaces, and the
    // listener may refuse by throwing (a recording past its limit).
    RecordTable& operator=(RecordTable&&);

    // RowCount, title row included.
    int rowCount() const { return rowCount_; }
    // The number of data rows, RowCount - 1.
    int dataRows() const { return rowCount_ - 1; }
    // Texts beyond the new count are kept. The count is held within 2..kMaxRowCount so that
    // the table always has at least one data row.
    void setRowCount(int rowCount);

    // "" for a cell never written; any row >= 0, also beyond RowCount. Column outside 0..3: "".
    // The view stays valid until the next change of the table.
    std::string_view cell(int column, int row) const;
    // Writes any row >= 0; a negative row or a column outside 0..3 is ignored.
    void setCell(int column, int row, std::string_view text);
    // Columns 1..3 of `row` at once, for filling many rows quickly.
    void setDataCells(int row, const std::array<std::string_view, 3>& texts);

    TableLayout layout;

    // Writes i into column 0 of rows i = first..last (rows already holding their number are
    // skipped, so renumbering a numbered table costs nothing).
    void numberRows(int first, int last);
    // Row renumbering: column 0 of the data rows 1..RowCount-1 (not the spare row).
    void renumber() { numberRows(1, rowCount_ - 1); }
    // Empties columns 1..3 of rows first..last.
    void clearData(int first, int last);

    // The row operations. Each keeps at least one data row and moves only columns 1..3.

    // "添加一行": inserts an empty row at data row `at` (clamped to 1..n); the rows from `at`
    // down move one down, the spare row's old texts are overwritten, RowCount grows by one
    // and the new spare row gets its number.
    void addRow(int at);
    // "删除一行": with one data row empties it; otherwise removeRow(at).
    void deleteRow(int at);
    // removerow: deletes data row r (ignored unless 1 <= r <= n); the rows below and the
    // spare row move up, the old spare row position is emptied, RowCount shrinks by one and
    // the data rows are renumbered.
    void removeRow(int r);
    // "删除所有行": empties the data rows and the spare row and keeps one data row.
    void deleteAllRows();
    // "添加多行": inserts `count` empty rows before data row `at` (1 <= at <= n, count >= 1;
    // other values change nothing). The rows from `at` down move by `count`, overwriting the
    // spare row and the rows beyond it; the data rows and the new spare row are numbered.
    // Throws the row limit's Warning when RowCount would pass kMaxRowCount.
    void addRows(int at, int count);
    // Adds `count` empty data rows after the last one, as a paste that runs past the end
    // does: the spare row and the rows beyond it that become data rows are emptied, and the
    // rows up to the new spare row are numbered. Throws the row limit's Warning, changing
    // nothing, when RowCount would pass kMaxRowCount.
    void addRowsAtEnd(int count);
    // "删除多行": deletes data rows first..last (clamped to the current data rows; nothing when
    // first > last after clamping). Deleting every data row works as deleteAllRows().
    // Otherwise the rows below move up, the vacated rows at the end are emptied, column 0 is
    // left as it is and rows beyond the data rows are untouched.
    void deleteRows(int first, int last);

    // Makes the store hold empty rows up to `lastRow`, so that a bulk fill of rows in order
    // grows it once instead of one row at a time. What the table reads does not change.
    void reserveRows(int lastRow);
    // Makes room for the numbers of rows up to `lastRow` without touching it, so that numbering
    // a table row by row up to there never moves the numbers to a larger block: each move
    // would touch fresh memory, which on the virtual machines the program runs on costs more
    // than the copy.
    void reserveNumbers(int lastRow);

    // Copies what `other` holds in its title row and in its rows from `first` on, all four
    // columns: the texts a table keeps whatever its row count, for a table built to take
    // another's place.
    void keepRowsOf(const RecordTable& other, int first);

    // The data-column rows the store holds (rows at and past it read ""); for tests and
    // benchmarks.
    int storedRows() const;

    // The memory the table holds, in bytes: its rows, numbers and longer texts.
    std::size_t heldBytes() const;

    // ---- for a recording of the table's changes, to take them back and make them again -----

    // A number cell, column 0.
    using Number = PackedTexts<1, 16>;

    // Tells `listener` of every change from now on; nullptr tells no one. The listener is the
    // table's own: a table moved from or to keeps its listener.
    void setChangeListener(TableChangeListener* listener) { listener_ = listener; }
    TableChangeListener* changeListener() const { return listener_; }

    // Each of these puts back what a change handed the listener and hands out what stood in
    // its place, so that doing the same with what it handed out makes the change again. They
    // tell the listener nothing.

    // Swaps the data columns of `row` with `texts`.
    void swapRowTexts(int row, RowStore::Row& texts) { std::swap(data_->at(row), texts); }
    // Swaps the number of `row`, a row whose number was written before, with `number`.
    void swapNumber(int row, Number& number);
    // Takes the `count` rows at `at` out and puts `rows` in their place; returns those taken.
    RowStore::Run swapRows(int at, int count, RowStore::Run rows);
    // Numbers rows first..last, or empties their numbers, rows that held no number before a
    // numbering reached them.
    void setNewNumbers(int first, int last, bool numbered);
    // Everything but the listener: rows, numbers, row count and layout.
    void swapContents(RecordTable& other) noexcept;

  private:
    void eraseRows(int first, int count);
    void insertEmptyRows(int at, int count);
    void writeNumber(int row, std::string_view text);
    bool holdsOwnNumber(int row) const;

    int rowCount_ = kInitialRowCount;
    std::unique_ptr<RowStore> data_;
    // Column 0, by row position.
    std::vector<Number, HugePageAllocator<Number>> numbers_;
    // Rows 1..numberedThrough_ are known to hold their own number in column 0.
    int numberedThrough_ = 0;
    TableChangeListener* listener_ = nullptr;
};

// Told of each change of a table with what the change overwrites or takes out, so that it can
// be taken back: a history step records its table's changes this way. A write is told before
// it is made, rows moved or numbered once they are. A listener may throw out of any of these to
// stop the change there; what it was told before is its to take back.
class TableChangeListener {
  public:
    // The data columns of `row` are about to be written; `old` is what they hold.
    virtual void rowWriting(int row, const RowStore::Row& old) = 0;
    // The number of `row` is about to be written; `old` is what it holds.
    virtual void numberWriting(int row, const RecordTable::Number& old) = 0;
    // Rows first..last, which held no number, were numbered.
    virtual void numbersAdded(int first, int last) = 0;
    // `taken` came out at `at`, then `inserted` rows went in there.
    virtual void spliced(int at, RowStore::Run taken, int inserted) = 0;
    // The table's whole contents are about to be replaced; the listener may take them
    // (swapContents) to keep them.
    virtual void replacing(RecordTable& table) = 0;

  protected:
    ~TableChangeListener() = default;
};

} // namespace vantrel
