#include "recorder/table_changes.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace vantrel {
namespace {

using Number = RecordTable::Number;

// Rows taken out at `at`, and how many rows stand in their place in the table. Swapping takes
// those out and puts the kept ones in.
struct Splice {
    int at;
    int inTable;
    RowStore::Run kept;
};

// Data rows written at distinct places, each with the texts it held before.
struct RowWrites {
    std::vector<int> rows;
    RowStore::Block texts;
};

// Numbers written at distinct places, each with the text it held before.
struct NumberWrites {
    std::vector<int> rows;
    std::vector<Number> texts;
};

// The whole contents an assigned table replaced.
struct Replacement {
    std::unique_ptr<RecordTable> kept;
    std::size_t bytes;
};

// Rows numbered first..last where the table held no number before: kept as their range only,
// since undoing empties them and redoing numbers them again. Adding nine million rows then
// keeps nothing of their numbers.
struct NewNumbers {
    int first;
    int last;
    bool inTable = true; // the table holds the numbers, as the change left it
};

using Record = std::variant<Splice, RowWrites, NumberWrites, Replacement, NewNumbers>;

// Whether `row` is marked in `seen`; marks it.
bool seenBefore(std::vector<std::uint64_t>& seen, int row) {
    const auto word = static_cast<std::size_t>(row) >> 6;
    if (word >= seen.size()) seen.resize(word + 1);
    const std::uint64_t bit = std::uint64_t{1} << (row & 63);
    const bool marked = (seen[word] & bit) != 0;
    seen[word] |= bit;
    return marked;
}

template <typename Texts> std::size_t heapBytes(const Texts& texts) {
    std::size_t bytes = 0;
    for (const auto& text : texts)
        bytes += text.heapBytes();
    return bytes;
}

// A write list's memory besides its texts' heap buffers.
template <typename Writes> std::size_t listBytes(const Writes& writes) {
    return writes.rows.capacity() * sizeof(int) + writes.texts.capacity() * sizeof(writes.texts[0]);
}

} // namespace

struct TableChanges::Records {
    std::vector<Record> list;
    std::size_t bytes = 0;
    int rowCountBefore = 0;
    int rowCountAfter = 0;
    TableLayout layoutBefore;
    TableLayout layoutAfter;

    // While recording.
    RecordTable* table = nullptr;
    std::size_t limit = std::numeric_limits<std::size_t>::max();
    std::function<bool()> goOnUnrecorded;
    bool unrecorded = false;
    // The write lists since the last splice or replacement, and the rows they hold: a row
    // written again there keeps what it held first. Numbers do not move with splices.
    std::optional<std::size_t> rowWrites;
    std::optional<std::size_t> numberWrites;
    std::vector<std::uint64_t> rowsSeen;
    std::vector<std::uint64_t> numbersSeen;

    template <typename Writes> Writes& writes(std::optional<std::size_t>& current) {
        if (!current) {
            current = list.size();
            list.emplace_back(Writes{});
        }
        return std::get<Writes>(list[*current]);
    }

    template <typename Writes, typename Text> void keep(Writes& writes, int row, const Text& text) {
        const std::size_t before = listBytes(writes);
        writes.rows.push_back(row);
        writes.texts.push_back(text);
        bytes += listBytes(writes) - before + text.heapBytes();
    }

    // After a splice or a replacement the rows stand elsewhere.
    void endRowWrites() {
        rowWrites.reset();
        rowsSeen.clear();
    }
};

TableChanges::TableChanges() : records_(std::make_unique<Records>()) {}
TableChanges::~TableChanges() {
    if (records_ && records_->table) stopRecording();
}
TableChanges::TableChanges(TableChanges&&) noexcept = default;
TableChanges& TableChanges::operator=(TableChanges&&) noexcept = default;

void TableChanges::start(RecordTable& table, std::size_t limit, std::function<bool()> goOnUnrecorded) {
    *records_ = Records{};
    Records& records = *records_;
    records.table = &table;
    records.limit = limit;
    records.goOnUnrecorded = std::move(goOnUnrecorded);
    records.rowCountBefore = records.rowCountAfter = table.rowCount();
    records.layoutBefore = records.layoutAfter = table.layout;
    table.setChangeListener(this);
}

void TableChanges::stopRecording() {
    Records& records = *records_;
    if (records.table) {
        if (records.table->changeListener() == this) records.table->setChangeListener(nullptr);
        records.rowCountAfter = records.table->rowCount();
        records.layoutAfter = records.table->layout;
    }
    records.table = nullptr;
    records.goOnUnrecorded = nullptr;
    records.endRowWrites();
    records.numberWrites.reset();
    records.numbersSeen = {};
    records.rowsSeen = {};
}

void TableChanges::finish() {
    stopRecording();
}

void TableChanges::revert() {
    RecordTable* table = records_->table;
    stopRecording();
    if (table) undo(*table);
}

bool TableChanges::unrecorded() const {
    return records_->unrecorded;
}

bool TableChanges::empty() const {
    const Records& records = *records_;
    return records.list.empty() && records.rowCountBefore == records.rowCountAfter &&
           records.layoutBefore == records.layoutAfter;
}

std::size_t TableChanges::bytes() const {
    return records_->bytes;
}

// ---- what the table hands over --------------------------------------------------------------

void TableChanges::rowWriting(int row, const RowStore::Row& old) {
    Records& records = *records_;
    RowWrites& writes = records.writes<RowWrites>(records.rowWrites);
    if (seenBefore(records.rowsSeen, row)) return;
    records.keep(writes, row, old);
    checkLimit();
}

void TableChanges::numberWriting(int row, const RecordTable::Number& old) {
    Records& records = *records_;
    NumberWrites& writes = records.writes<NumberWrites>(records.numberWrites);
    if (seenBefore(records.numbersSeen, row)) return;
    records.keep(writes, row, old);
    checkLimit();
}

void TableChanges::numbersAdded(int first, int last) {
    Records& records = *records_;
    // A later write of one of these rows is kept after this record, to be undone before it.
    records.numberWrites.reset();
    records.list.emplace_back(NewNumbers{first, last});
}

void TableChanges::spliced(int at, RowStore::Run taken, int inserted) {
    Records& records = *records_;
    // Empty rows swapped for as many empty rows: nothing changed.
    if (taken.size() == inserted && taken.emptyRowsOnly()) return;
    records.endRowWrites();
    records.bytes += taken.bytes();
    records.list.emplace_back(Splice{at, inserted, std::move(taken)});
    checkLimit();
}

void TableChanges::replacing(RecordTable& table) {
    Records& records = *records_;
    auto kept = std::make_unique<RecordTable>();
    kept->swapContents(table);
    records.endRowWrites();
    records.numberWrites.reset();
    records.numbersSeen.clear();
    const std::size_t bytes = kept->heldBytes();
    records.bytes += bytes;
    records.list.emplace_back(Replacement{std::move(kept), bytes});
    checkLimit();
}

void TableChanges::checkLimit() {
    Records& records = *records_;
    if (records.bytes <= records.limit) return;
    if (!records.goOnUnrecorded || !records.goOnUnrecorded()) throw UndoLimitRefused();
    // What was recorded can no longer be undone: the rest goes unrecorded.
    records.list.clear();
    records.bytes = 0;
    records.unrecorded = true;
    stopRecording();
}

// ---- undoing and redoing --------------------------------------------------------------------

void TableChanges::undo(RecordTable& table) {
    Records& records = *records_;
    for (std::size_t index = records.list.size(); index > 0; --index)
        swapRecord(table, index - 1);
    if (records.rowCountBefore != records.rowCountAfter) table.setRowCount(records.rowCountBefore);
    if (records.layoutBefore != records.layoutAfter) table.layout = records.layoutBefore;
}

void TableChanges::redo(RecordTable& table) {
    Records& records = *records_;
    for (std::size_t index = 0; index < records.list.size(); ++index)
        swapRecord(table, index);
    if (records.rowCountBefore != records.rowCountAfter) table.setRowCount(records.rowCountAfter);
    if (records.layoutBefore != records.layoutAfter) table.layout = records.layoutAfter;
}

void TableChanges::swapRecord(RecordTable& table, std::size_t index) {
    Records& records = *records_;
    Record& record = records.list[index];
    if (auto* splice = std::get_if<Splice>(&record)) {
        const int puttingBack = splice->kept.size();
        records.bytes -= splice->kept.bytes();
        RowStore::Run out = table.swapRows(splice->at, splice->inTable, std::move(splice->kept));
        splice->inTable = puttingBack;
        records.bytes += out.bytes();
        splice->kept = std::move(out);
    } else if (auto* writes = std::get_if<RowWrites>(&record)) {
        records.bytes -= heapBytes(writes->texts);
        for (std::size_t i = 0; i < writes->rows.size(); ++i)
            table.swapRowTexts(writes->rows[i], writes->texts[i]);
        records.bytes += heapBytes(writes->texts);
    } else if (auto* numbers = std::get_if<NumberWrites>(&record)) {
        records.bytes -= heapBytes(numbers->texts);
        for (std::size_t i = 0; i < numbers->rows.size(); ++i)
            table.swapNumber(numbers->rows[i], numbers->texts[i]);
        records.bytes += heapBytes(numbers->texts);
    } else if (auto* added = std::get_if<NewNumbers>(&record)) {
        table.setNewNumbers(added->first, added->last, !added->inTable);
        added->inTable = !added->inTable;
    } else {
        auto& replacement = std::get<Replacement>(record);
        table.swapContents(*replacement.kept);
        records.bytes -= replacement.bytes;
        replacement.bytes = replacement.kept->heldBytes();
        records.bytes += replacement.bytes;
    }
}

void TableChanges::append(TableChanges&& later) {
    Records& records = *records_;
    Records& next = *later.records_;
    for (Record& record : next.list)
        records.list.push_back(std::move(record));
    records.bytes += next.bytes;
    records.rowCountAfter = next.rowCountAfter;
    records.layoutAfter = next.layoutAfter;
    next = Records{};
}

} // namespace vantrel
