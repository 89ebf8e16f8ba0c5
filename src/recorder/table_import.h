// What spreadsheets save as CSV, made into a record table: the command-line import.
//
// - Encoding: UTF-8, with or without a byte-order mark; bytes that are not valid UTF-8 are
//   GBK, what a Chinese spreadsheet writes by default. The delimiters, quotes and line ends
//   are the same bytes in both (no GBK character holds a byte below 0x40), so the bytes are
//   read as they are and only a cell a message quotes is converted.
// - Delimiter: a comma, a semicolon or a tab, guessed from the first lines (detectDelimiter).
// - Header: a first row whose operand cells hold text and no number is skipped, whatever its
//   words.
// Every operand cell must be empty or a number and every row's result computable before the
// table is made, so that a file refused changes nothing.
#pragma once

#include "recorder/recorder_kind.h"

#include <string_view>

namespace vantrel {

class RecordTable;

// The delimiter of the text: of tab, semicolon and comma, the one that splits every one of the
// first ten records that are not blank into the same number of fields, two or more; the first
// of these when several do (a semicolon file's decimal commas split its lines alike too).
// When none does, the one that splits the most of those records; a comma when none splits any.
char detectDelimiter(std::string_view text);

// Makes a new table hold the file's rows: one data row per record after the header (at least
// one), columns 1 and 2 from the first two fields, the results computed by the batch rules;
// the number column is left to the window that shows the table, as a record file leaves it.
//
// A file refused throws, its message beginning with the line it names ("第3行: "):
// - a Warning for a cell that is not a number, naming its column ("第3行: 第2列“five”不是数字！"),
//   and for rows past the table's limit;
// - a Failure, with the rule's own text, for a row whose result cannot be computed
//   ("第3行: Floating point overflow").
void importTable(RecorderKind kind, RecordTable& table, std::string_view bytes);

} // namespace vantrel
