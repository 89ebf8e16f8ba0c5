// The table's cells as the clipboard carries them when the grid copies: tab-separated text,
// which spreadsheets and the grid's own paste read (table_paste.h), and an HTML table, which
// rich-text editors paste cell by cell.
#pragma once

#include <string>

namespace vantrel {

class RecordTable;
struct CellRange;

// The cells of the range row by row, separated by tabs, each row ended by a line feed. A cell
// holding a tab, a quote or a line break is quoted, its quotes doubled, as spreadsheets write
// and read it.
std::string tabSeparatedText(const RecordTable& table, const CellRange& range);

// The same cells as an HTML table.
std::string htmlTableText(const RecordTable& table, const CellRange& range);

} // namespace vantrel
