// What a run of changes to a record table took from it, kept so that the changes can be taken
// back and made again: the table's part of one step of a recorder's history (table_history.h).
//
// While a TableChanges listens to a table (the table's TableChangeListener), each change hands
// over what it overwrites or removes, and no more: the texts of a data row before its first
// write, a number before its first write, the rows a deletion takes out (whole blocks, moved,
// not copied), where rows were inserted and how many, or the whole contents an assigned table
// replaced. The row count and the layout are kept as they were before and after. The table
// knows nothing of the recording; it only tells its listener.
//
// Undoing swaps each of these with what the table holds in its place, the last first; redoing
// swaps them again, the first first. A swap is its own inverse, so after undoing the changes
// hold what undoing took from the table, which is what redoing puts back, and the other way
// round: neither copies rows, and each costs about what the change cost.
#pragma once

#include "common/progress.h"
#include "recorder/record_table.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace vantrel {

// Thrown out of a change of a recording table when the change would take the recording past
// its limit and the user would rather not make a change that cannot be undone. What the
// command changed before is in the recording, to be taken back (TableChanges::revert). A
// Cancelled, so that a command ends quietly wherever it is caught.
struct UndoLimitRefused : Cancelled {};

class TableChanges final : public TableChangeListener {
  public:
    TableChanges();
    ~TableChanges();
    TableChanges(TableChanges&&) noexcept;
    TableChanges& operator=(TableChanges&&) noexcept;

    // Starts recording the changes of `table`; the table must stay as these changes left it
    // (or as before them, with none made yet). Once what the changes keep passes `limit`
    // bytes, `goOnUnrecorded` decides: true drops what was recorded and lets the rest of the
    // changes be made unrecorded (unrecorded() then says so); false throws UndoLimitRefused
    // out of the change, before anything more is changed.
    void start(RecordTable& table, std::size_t limit, std::function<bool()> goOnUnrecorded);
    // Stops recording; the changes then hold all they need to be undone.
    void finish();
    // Stops recording and takes back what was recorded: after UndoLimitRefused the table is
    // as before start().
    void revert();

    bool unrecorded() const;
    // True when the changes changed nothing that a recording sees.
    bool empty() const;
    // The memory the changes keep, in bytes.
    std::size_t bytes() const;

    // The table must be as the changes left it; it becomes as it was before them.
    void undo(RecordTable& table);
    // The table must be as it was before the changes; it becomes as they left it.
    void redo(RecordTable& table);

    // Adds the changes made right after these, so that both are undone and redone as one.
    void append(TableChanges&& later);

  private:
    struct Records;

    // What the table hands over while it records.
    void rowWriting(int row, const RowStore::Row& old) override;
    void numberWriting(int row, const RecordTable::Number& old) override;
    void numbersAdded(int first, int last) override;
    void spliced(int at, RowStore::Run taken, int inserted) override;
    void replacing(RecordTable& table) override;

    void stopRecording();
    void checkLimit();
    void swapRecord(RecordTable& table, std::size_t index);

    std::unique_ptr<Records> records_;
};

} // namespace vantrel
