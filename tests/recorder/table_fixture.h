// A record table filled from a few lines of text, and reading a column back, for the tests of
// the fills and of the table as text.
#pragma once

#include "recorder/record_table.h"

#include <array>
#include <string>
#include <vector>

namespace vantrel::testing {

// Rows 1.. get columns 1 to 3 from `rows`; the table has `dataRows` data rows.
inline void fillTable(RecordTable& table, int dataRows, const std::vector<std::array<const char*, 3>>& rows) {
    table.setRowCount(dataRows + 1);
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (int column = 1; column <= 3; ++column)
            table.setCell(column, static_cast<int>(i) + 1, rows[i][column - 1]);
}

// Four data rows whose cells hold what delimited text has to quote and HTML to escape (a tab,
// quotes, "<" and "&"), beside plain numbers and empty cells.
inline void fillQuotedCells(RecordTable& table) {
    fillTable(table, 4,
              {{"2", "10", "1024"}, {"-2", "3", "-8"}, {"a\tb", "say \"hi\"", "x<y&z"}, {"", "0.5", ""}});
}

// Column `column` of rows first..last.
inline std::vector<std::string> columnTexts(const RecordTable& table, int column, int first, int last) {
    std::vector<std::string> texts;
    for (int row = first; row <= last; ++row)
        texts.emplace_back(table.cell(column, row));
    return texts;
}

} // namespace vantrel::testing
