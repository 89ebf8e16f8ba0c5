#include "recorder/table_paste.h"

#include "common/number_text.h"
#include "common/shown_text.h"
#include "common/utf8.h"
#include "recorder/batch_refresh.h"
#include "recorder/record_table.h"

#include <algorithm>
#include <array>

namespace vantrel {
namespace {

// The last column a paste writes: the result column is always computed.
constexpr int kLastWrittenColumn = 2;
// How much of a cell a message quotes.

// A row's operand texts, and which of them the paste writes.
struct Operands {
    std::array<std::string_view, kLastWrittenColumn> texts;
    std::array<bool, kLastWrittenColumn> pasted{};

    void paste(int column, std::string_view text) {
        texts[static_cast<std::size_t>(column - 1)] = text;
        pasted[static_cast<std::size_t>(column - 1)] = true;
    }
};

// The operands of `row` as they stand in the table; a row past its end is empty.
Operands tableOperands(const RecordTable& table, int row) {
    if (row > table.dataRows()) return {};
    return {{table.cell(1, row), table.cell(2, row)}};
}

// Reads the row's operands and computes its result as the refresh will, so that the refresh
// cannot fail once every row has passed: a pasted cell that is no number throws
// CellNotANumber, any other failure (a cell the row already held, the arithmetic)
// RowNotComputed. The values are computed without their texts, which would cost as much again.
void checkRow(RecorderKind kind, const Operands& operands, RefusedRecord where) {
    std::array<long double, kLastWrittenColumn> values{};
    for (std::size_t at = 0; at < values.size(); ++at) {
        if (!operands.pasted[at] || operands.texts[at].empty()) continue;
        try {
            values[at] = readNumber(operands.texts[at]);
        } catch (const Failure& failure) {
            throw CellNotANumber(failure.what(), where, static_cast<int>(at) + 1, operands.texts[at]);
        }
    }
    if (operands.texts[0].empty() || operands.texts[1].empty()) return;
    try {
        for (std::size_t at = 0; at < values.size(); ++at)
            if (!operands.pasted[at]) values[at] = readNumber(operands.texts[at]);
        checkBatchValues(kind, toDouble(values[0]), toDouble(values[1]));
    } catch (const Failure& failure) {
        throw RowNotComputed(failure.what(), where);
    }
}

std::string columnTitle(RecorderKind kind, int column) {
    return kindInfo(kind).columnTitles[static_cast<std::size_t>(column - 1)];
}

// The Warning of a paste refused for a cell that is not a number, naming the row it would
// have gone to as the number column shows it.
Warning notANumberWarning(RecorderKind kind, const CellNotANumber& bad, int row) {
    return Warning("第" + integerText(row) + "行“" + columnTitle(kind, bad.column) + "”列的“" +
                   shownInput(bad.text) + "”不是数字，没有粘贴任何内容！");
}

Warning resultColumnWarning(RecorderKind kind) {
    return Warning("“" + columnTitle(kind, 3) + "”列的结果由程序计算，不能粘贴。请从“" +
                   columnTitle(kind, 1) + "”列或“" + columnTitle(kind, 2) + "”列开始粘贴！");
}

struct RecordCount {
    int records = 0;
    // The text is one value: one record of one field.
    bool singleValue = false;
};

RecordCount countRecords(std::string_view text) {
    DelimitedReader reader(text, '\t', 0);
    RecordCount count;
    while (reader.next()) {
        // Past the row limit the count no longer matters; it only has to stay too large.
        if (count.records == RecordTable::kMaxRowCount) break;
        ++count.records;
        count.singleValue = count.records == 1 && reader.fieldCount() == 1;
    }
    return count;
}

// A single value over several selected cells: every selected operand cell takes it.
CellRange fillSelection(RecorderKind kind, RecordTable& table, const CellRange& selection,
                        std::string_view text) {
    DelimitedReader reader(text, '\t', 1);
    reader.next();
    const std::string value(reader.fields().front());
    const int lastColumn = std::min(selection.lastColumn, kLastWrittenColumn);
    const int lastRow = std::min(selection.lastRow, table.dataRows());
    const RefusedRecord first{0, 0};
    for (int row = selection.firstRow; row <= lastRow; ++row) {
        Operands operands = tableOperands(table, row);
        for (int column = selection.firstColumn; column <= lastColumn; ++column)
            operands.paste(column, value);
        try {
            checkRow(kind, operands, first);
        } catch (const CellNotANumber& bad) {
            throw notANumberWarning(kind, bad, selection.firstRow);
        }
    }
    for (int row = selection.firstRow; row <= lastRow; ++row)
        for (int column = selection.firstColumn; column <= lastColumn; ++column)
            table.setCell(column, row, value);
    refreshResults(kind, table, selection.firstRow, lastRow);
    return {selection.firstColumn, lastColumn, selection.firstRow, lastRow};
}

} // namespace

std::string_view firstLine(std::string_view text) {
    return text.substr(0, text.find_first_of("\r\n"));
}

std::size_t writtenFields(int column) {
    return column > kLastWrittenColumn ? 0 : static_cast<std::size_t>(kLastWrittenColumn - column + 1);
}

void checkRecords(RecorderKind kind, const RecordTable& table, DelimitedReader& reader, RowsTarget target) {
    const std::size_t written = writtenFields(target.column);
    std::size_t record = 0;
    for (int row = target.row; reader.next(); ++row, ++record) {
        const RefusedRecord where{record, reader.recordStart()};
        const auto& fields = reader.fields();
        Operands operands = tableOperands(table, row);
        for (std::size_t field = 0; field < std::min(fields.size(), written); ++field)
            operands.paste(target.column + static_cast<int>(field), fields[field]);
        checkRow(kind, operands, where);
    }
}

int writeRecords(DelimitedReader& reader, RecordTable& table, RowsTarget target) {
    const std::size_t written = writtenFields(target.column);
    int lastColumn = target.column - 1;
    for (int row = target.row; reader.next(); ++row) {
        const auto& fields = reader.fields();
        const std::size_t count = std::min(fields.size(), written);
        for (std::size_t field = 0; field < count; ++field)
            table.setCell(target.column + static_cast<int>(field), row, fields[field]);
        lastColumn = std::max(lastColumn, target.column + static_cast<int>(count) - 1);
    }
    return lastColumn;
}

CellRange pasteTabSeparated(RecorderKind kind, RecordTable& table, const CellRange& selection,
                            std::string_view text) {
    const int column = selection.firstColumn;
    const int row = selection.firstRow;
    const RecordCount count = countRecords(text);
    if (count.records == 0) return {column, column - 1, row, row - 1};
    if (column > kLastWrittenColumn) throw resultColumnWarning(kind);
    const bool severalCells = selection.lastColumn > column || selection.lastRow > row;
    if (count.singleValue && severalCells) return fillSelection(kind, table, selection, text);

    const int last = row - 1 + count.records;
    // Checked before anything is written: a paste that does not fit is not half done.
    if (count.records > RecordTable::kMaxRowCount - row) throw Warning(rowLimitWarning("添加后"));
    const RowsTarget target{column, row};
    {
        DelimitedReader reader(text, '\t', writtenFields(column));
        try {
            checkRecords(kind, table, reader, target);
        } catch (const CellNotANumber& bad) {
            throw notANumberWarning(kind, bad, row + static_cast<int>(bad.record));
        }
    }
    if (last > table.dataRows()) table.addRowsAtEnd(last - table.dataRows());
    table.reserveRows(last);
    DelimitedReader reader(text, '\t', writtenFields(column));
    const int lastColumn = writeRecords(reader, table, target);
    refreshResults(kind, table, row, last);
    return {column, lastColumn, row, last};
}

} // namespace vantrel
