// Delimited text into a record table: the grid's paste of tab-separated text and the
// command-line import of CSV. Both write the operand and the exponent or index column only;
// a result column in the text is ignored, and the batch result refresh computes the results
// of the rows written, as after a fill.
#pragma once

#include "recorder/recorder_kind.h"
#include "recorder/table_text.h"

#include <string_view>

namespace vantrel {

class RecordTable;

// Pastes tab-separated text with its top left field at cell (column, row) of a data row. Text
// columns that land in columns 1 and 2 are written, each field's first line only; those that
// land in the result column or beyond it are ignored. Rows past the table's end are added
// first; when they would take it past the row limit the limit's Warning is thrown and nothing
// changes. The results of the pasted rows are refreshed last, so a reading or arithmetic
// Failure there keeps the cells written.
//
// Returns the cells reached: the rows refreshed, from `column` to the last column written
// (before `column` when none was, as for a paste into the result column). No rows (lastRow <
// firstRow) for an empty text.
CellRange pasteTabSeparated(RecorderKind kind, RecordTable& table, int column, int row,
                            std::string_view text);

// Makes a new table hold the CSV's rows: one data row per record (at least one), columns 1 and
// 2 from the first two fields, the results computed by the batch rules; the number column is
// left to the window that shows the table, as a record file leaves it. A first record that
// holds either kind's first two column titles is the header and is skipped; a UTF-8
// byte-order mark is skipped too. Throws the row limit's Warning for too many records.
void readCsvTable(RecorderKind kind, RecordTable& table, std::string_view csv);

} // namespace vantrel
