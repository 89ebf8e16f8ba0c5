// Delimited text, as the clipboard and spreadsheet files bring it: the reader, the paste into a
// table and the command-line import. No input may crash them; what the reader reads, written
// back as CSV or as tab-separated text, must read back as the same cells; a paste either
// completes or leaves the table as it was; and the reader's time must stay linear in the text.
//
// The first byte picks the delimiter, the recorder kind and the selection's shape, the second
// the selection's first cell; the rest is the text.
#include "common/failure.h"
#include "common/number_text.h"
#include "recorder/batch_refresh.h"
#include "recorder/record_table.h"
#include "recorder/table_csv.h"
#include "recorder/table_import.h"
#include "recorder/table_paste.h"
#include "recorder/table_tsv_html.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace vantrel;

// Records beyond this many are left out of the table checks: they only cost time.
constexpr std::size_t kMaxFuzzRecords = 3000;
// What a linear reader does with 128 KB in some ten milliseconds, even sanitized, whatever the
// text holds; a quadratic one takes seconds.
constexpr std::size_t kTimedBytes = 1 << 17;
constexpr long long kTimedMilliseconds = 1000;

using Record = std::vector<std::string>;

void check(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "failed: %s\n", what);
    std::abort();
}

std::vector<Record> readAll(std::string_view text, char delimiter) {
    std::vector<Record> records;
    DelimitedReader reader(text, delimiter);
    std::size_t lastStart = 0;
    while (reader.next()) {
        check(records.empty() || reader.recordStart() > lastStart, "records begin further on");
        check(reader.position() > reader.recordStart(), "a record takes some of the text");
        check(reader.fields().size() == reader.fieldCount(), "every field is kept");
        lastStart = reader.recordStart();
        records.emplace_back(reader.fields().begin(), reader.fields().end());
    }
    return records;
}

// Keeping fewer fields gives the first fields of the same records.
void checkKeptFields(std::string_view text, char delimiter, const std::vector<Record>& all) {
    for (const std::size_t kept : {std::size_t{0}, std::size_t{1}, std::size_t{2}}) {
        DelimitedReader reader(text, delimiter, kept);
        for (const Record& record : all) {
            check(reader.next(), "as many records");
            check(reader.fieldCount() == record.size(), "the same field count");
            check(reader.fields().size() == std::min(kept, record.size()), "the fields kept");
            for (std::size_t field = 0; field < reader.fields().size(); ++field)
                check(reader.fields()[field] == record[field], "the same fields");
        }
        check(!reader.next(), "no more records");
    }
}

// The records' first three fields as the cells of rows 1.., written out and read back.
void checkWrittenTextReadsBack(const std::vector<Record>& records, RecorderKind kind) {
    // A table has at least one data row.
    if (records.empty()) return;
    RecordTable table;
    const int rows = static_cast<int>(records.size());
    table.setRowCount(rows + 1);
    for (int row = 1; row <= rows; ++row)
        for (int column = 1; column <= 3; ++column) {
            const Record& record = records[static_cast<std::size_t>(row - 1)];
            const auto field = static_cast<std::size_t>(column - 1);
            table.setCell(column, row, field < record.size() ? record[field] : "");
        }
    auto cellsOf = [&](const std::vector<Record>& back, std::size_t first) {
        check(back.size() == first + records.size(), "one record per row");
        for (int row = 1; row <= rows; ++row) {
            const Record& record = back[first + static_cast<std::size_t>(row - 1)];
            check(record.size() == 3, "three cells a row");
            for (int column = 1; column <= 3; ++column)
                check(record[static_cast<std::size_t>(column - 1)] == table.cell(column, row),
                      "the same cell");
        }
    };
    cellsOf(readAll(withoutByteOrderMark(csvText(table, kind)), ','), 1);
    cellsOf(readAll(tabSeparatedText(table, CellRange{1, 3, 1, rows}), '\t'), 0);
}

struct Snapshot {
    int rowCount;
    std::vector<std::string> cells;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(const RecordTable& table) {
    Snapshot shot{table.rowCount(), {}};
    for (int row = 0; row <= table.rowCount() + 2; ++row)
        for (int column = 0; column < RecordTable::kColumns; ++column)
            shot.cells.emplace_back(table.cell(column, row));
    return shot;
}

void checkResults(RecorderKind kind, const RecordTable& table, int first, int last) {
    for (int row = first; row <= last; ++row) {
        const auto result = batchResult(kind, table.cell(1, row), table.cell(2, row));
        if (result) check(table.cell(3, row) == *result, "each pasted row has its result");
    }
}

void checkPaste(RecorderKind kind, std::string_view text, const CellRange& selection,
                const std::vector<Record>& records) {
    RecordTable table;
    table.setRowCount(10);
    const char* const cells[] = {"2", "-8", "", "0.5", "3", "-", "10", "0", "1e3"};
    for (int row = 1; row <= 9; ++row) {
        table.setCell(1, row, cells[row - 1]);
        table.setCell(2, row, cells[(row * 4) % 9]);
        table.setCell(3, row, "old");
    }
    table.numberRows(1, 10);
    const Snapshot before = snapshot(table);
    CellRange pasted{};
    try {
        pasted = pasteTabSeparated(kind, table, selection, text);
    } catch (const Warning&) {
        check(snapshot(table) == before, "a refused paste changes nothing");
        return;
    } catch (const Failure&) {
        check(snapshot(table) == before, "a failed paste changes nothing");
        return;
    }
    if (records.empty()) {
        check(snapshot(table) == before, "nothing to paste changes nothing");
        return;
    }
    const bool filled =
        records.size() == 1 && records[0].size() == 1 &&
        (selection.lastRow > selection.firstRow || selection.lastColumn > selection.firstColumn);
    for (int row = pasted.firstRow; row <= pasted.lastRow; ++row) {
        const Record& record = records[filled ? 0 : static_cast<std::size_t>(row - pasted.firstRow)];
        for (int column = pasted.firstColumn; column <= pasted.lastColumn; ++column) {
            const auto field = static_cast<std::size_t>(filled ? 0 : column - pasted.firstColumn);
            if (field < record.size()) check(table.cell(column, row) == record[field], "the pasted cell");
        }
    }
    checkResults(kind, table, pasted.firstRow, pasted.lastRow);
}

void checkImport(RecorderKind kind, std::string_view text) {
    RecordTable table;
    try {
        importTable(kind, table, text);
    } catch (const Warning&) {
        return;
    } catch (const Failure&) {
        return;
    }
    for (int row = 1; row <= table.dataRows(); ++row)
        for (int column = 1; column <= 2; ++column)
            if (!table.cell(column, row).empty()) (void)readNumber(table.cell(column, row));
    checkResults(kind, table, 1, table.dataRows());
}

void checkReadInTime(const std::string& text, char delimiter) {
    const auto start = std::chrono::steady_clock::now();
    for (const std::size_t kept : {DelimitedReader::kAllFields, std::size_t{0}, std::size_t{2}}) {
        DelimitedReader reader(text, delimiter, kept);
        while (reader.next()) {
        }
    }
    (void)detectDelimiter(text);
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
            .count();
    check(elapsed < kTimedMilliseconds, "a text is read in time linear in its length");
}

// The text made large two ways, and read in time: repeated whole, and with each byte repeated,
// which turns a blank line into a run of them and a delimiter into a record of many fields.
void checkLinearTime(std::string_view text, char delimiter) {
    std::string repeated;
    while (repeated.size() < kTimedBytes)
        repeated += text;
    checkReadInTime(repeated, delimiter);
    std::string stretched;
    const std::size_t times = kTimedBytes / text.size() + 1;
    for (const char byte : text)
        stretched.append(times, byte);
    checkReadInTime(stretched, delimiter);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    if (size < 2) return 0;
    const unsigned options = data[0];
    const unsigned place = data[1];
    const std::string_view text(reinterpret_cast<const char*>(data) + 2, size - 2);
    const char delimiter = "\t,;,"[options & 3];
    const RecorderKind kind = (options & 4) ? RecorderKind::Root : RecorderKind::Power;

    // One input in 256 is timed, since timing takes as long as many runs; the first always, so
    // that a run of a single saved input repeats what failed.
    static unsigned runs = 0;
    if (runs++ % 256 == 0 && !text.empty()) checkLinearTime(text, delimiter);
    const std::vector<Record> records = readAll(text, delimiter);
    checkKeptFields(text, delimiter, records);
    if (records.size() > kMaxFuzzRecords) return 0;
    checkWrittenTextReadsBack(records, kind);

    const int column = 1 + static_cast<int>(place % 3);
    const int row = 1 + static_cast<int>((place / 3) % 9);
    const int columns = static_cast<int>((options >> 3) & 1);
    const int rows = static_cast<int>((options >> 4) & 1) * 3;
    const CellRange selection{column, std::min(column + columns, 3), row, std::min(row + rows, 9)};
    checkPaste(kind, text, selection, delimiter == '\t' ? records : readAll(text, '\t'));
    checkImport(kind, text);
    return 0;
}
