#include "recorder/table_paste.h"

#include "common/failure.h"
#include "recorder/batch_refresh.h"
#include "recorder/record_table.h"
#include "recorder/table_text.h"

#include <algorithm>

namespace vantrel {
namespace {

// The last column a paste writes: the result column is always computed.
constexpr int kLastWrittenColumn = 2;

int countRecords(std::string_view text, char delimiter) {
    DelimitedReader reader(text, delimiter);
    int records = 0;
    while (reader.next()) {
        // Past the row limit the count no longer matters; it only has to stay too large.
        if (records == RecordTable::kMaxRowCount) break;
        ++records;
    }
    return records;
}

// Writes each record of the reader into its row from `row` on, its fields from `column` on.
// Returns the last column written, or column - 1 when none was.
int writeRecords(DelimitedReader& reader, RecordTable& table, int column, int row) {
    int lastColumn = column - 1;
    for (; reader.next(); ++row) {
        const auto& fields = reader.fields();
        const int written = std::min(static_cast<int>(fields.size()), kLastWrittenColumn - column + 1);
        for (int field = 0; field < written; ++field)
            table.setCell(column + field, row, firstLine(fields[static_cast<std::size_t>(field)]));
        lastColumn = std::max(lastColumn, column + written - 1);
    }
    return lastColumn;
}

bool isTitleRecord(const std::vector<std::string_view>& fields) {
    if (fields.size() < 2) return false;
    for (const RecorderKind kind : {RecorderKind::Power, RecorderKind::Root}) {
        const auto& titles = kindInfo(kind).columnTitles;
        if (fields[0] == titles[0] && fields[1] == titles[1]) return true;
    }
    return false;
}

// The CSV's records after a header, if it has one.
std::string_view csvRecords(std::string_view csv) {
    csv = withoutByteOrderMark(csv);
    DelimitedReader header(csv, ',');
    if (!header.next() || !isTitleRecord(header.fields())) return csv;
    return csv.substr(header.position());
}

} // namespace

CellRange pasteTabSeparated(RecorderKind kind, RecordTable& table, int column, int row,
                            std::string_view text) {
    const int records = countRecords(text, '\t');
    if (records == 0) return {column, column - 1, row, row - 1};
    const int last = row - 1 + records;
    // Checked before anything is written: a paste that does not fit is not half done.
    if (records > RecordTable::kMaxRowCount - row) throw Warning(rowLimitWarning("添加后"));
    if (last > table.dataRows()) table.addRowsAtEnd(last - table.dataRows());
    table.reserveRows(last);
    DelimitedReader reader(text, '\t');
    const int lastColumn = writeRecords(reader, table, column, row);
    refreshResults(kind, table, row, last);
    return {column, lastColumn, row, last};
}

void readCsvTable(RecorderKind kind, RecordTable& table, std::string_view csv) {
    const std::string_view records = csvRecords(csv);
    const int count = countRecords(records, ',');
    if (count > RecordTable::kMaxRowCount - 1) throw Warning(rowLimitWarning("添加后"));
    const int rows = std::max(count, 1);
    table.setRowCount(rows + 1);
    table.reserveRows(rows);
    DelimitedReader reader(records, ',');
    writeRecords(reader, table, 1, 1);
    refreshResults(kind, table, 1, count);
}

} // namespace vantrel
