// Delimited text into a record table: the grid's paste of tab-separated text, and the rows of
// the files the command-line import reads (table_import.h). Both write the operand and the
// exponent or index column only; a result column in the text is ignored, and the batch result
// refresh computes the results of the rows written, as after a fill.
//
// Nothing is written before the whole text has been checked: every operand cell it would
// write is read with the number reading the result rules use, and every row it would refresh
// is computed, so that a paste or an import either completes or changes nothing.
#pragma once

#include "common/failure.h"
#include "recorder/record_table.h"
#include "recorder/recorder_kind.h"
#include "recorder/table_csv.h"

#include <string>
#include <string_view>

namespace vantrel {

// Which record of the text a refusal concerns: counted from 0, and where it begins in the text.
struct RefusedRecord {
    std::size_t record;
    std::size_t offset;
};

// An operand cell of the text that the number reading refuses; what() is the reading's own
// failure ("'five' is not a valid floating point value").
struct CellNotANumber : Warning, RefusedRecord {
    CellNotANumber(const std::string& failure, RefusedRecord where, int column, std::string_view text)
        : Warning(failure), RefusedRecord(where), column(column), text(text) {}
    int column; // the table column the cell would go to
    std::string text;
};

// A row whose result the batch rule cannot compute; what() is the rule's own failure
// ("Floating point overflow", or the reading failure of a cell the row already held).
struct RowNotComputed : Failure, RefusedRecord {
    RowNotComputed(const std::string& failure, RefusedRecord where)
        : Failure(failure), RefusedRecord(where) {}
};

// Where the records of a text go: fields from `column` on, rows from `row` on.
struct RowsTarget {
    int column;
    int row;
};

// Checks the text's records as writeRecords would write them at `target`, reading each with
// `reader` from the start: throws CellNotANumber or RowNotComputed for the first record that
// would fail. Rows past the table's end count as empty.
void checkRecords(RecorderKind kind, const RecordTable& table, DelimitedReader& reader, RowsTarget target);

// Writes the records into their rows, each field into its column as long as that is an
// operand column. Returns the last column written, or target.column - 1 when none was.
int writeRecords(DelimitedReader& reader, RecordTable& table, RowsTarget target);

// How many fields a record aimed at `column` writes: the operand columns from there on.
std::size_t writtenFields(int column);

// Pastes tab-separated text into the selected cells, the text's top left field at the
// selection's top left cell:
// - text columns that land in columns 1 and 2 are written, quoted fields whole, line breaks
//   and all; those that land in the result column or beyond it are ignored;
// - a single value (one field) over a selection of several cells fills every selected
//   operand cell;
// - rows past the table's end are added first; when they would take it past the row limit the
//   limit's Warning is thrown;
// - the results of the rows written are refreshed.
// Nothing is written when a check fails: a paste aimed at the result column, or a cell that is
// not a number, throws a Warning that says why; a row whose result fails throws that Failure.
//
// Returns the cells reached: the rows refreshed, from the selection's first column to the last
// column written. No rows (lastRow < firstRow) for an empty text.
CellRange pasteTabSeparated(RecorderKind kind, RecordTable& table, const CellRange& selection,
                            std::string_view text);

// The paste from one cell on.
inline CellRange pasteTabSeparated(RecorderKind kind, RecordTable& table, int column, int row,
                                   std::string_view text) {
    return pasteTabSeparated(kind, table, CellRange{column, column, row, row}, text);
}

// A cell holds one line: what stands before the text's first CR or LF, all that a text pasted
// into a cell's editor leaves there.
std::string_view firstLine(std::string_view text);

} // namespace vantrel
