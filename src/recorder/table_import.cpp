#include "recorder/table_import.h"

#include "common/gbk.h"
#include "common/number_text.h"
#include "common/shown_text.h"
#include "common/utf8.h"
#include "recorder/batch_refresh.h"
#include "recorder/record_table.h"
#include "recorder/table_csv.h"
#include "recorder/table_paste.h"

#include <algorithm>
#include <optional>

namespace vantrel {
namespace {

// How many records that are not blank the delimiter is guessed from.
constexpr int kSampledRecords = 10;

bool isNumber(std::string_view text) {
    try {
        (void)readNumber(text);
        return true;
    } catch (const Failure&) {
        return false;
    }
}

// How well the delimiter splits the first records: every one alike into two fields or more
// scores above any other, then the more records split the better.
int splitScore(std::string_view text, char delimiter) {
    DelimitedReader reader(text, delimiter, 1);
    int sampled = 0;
    int split = 0;
    bool alike = true;
    std::size_t firstCount = 0;
    while (sampled < kSampledRecords && reader.next()) {
        const bool blank = reader.fieldCount() == 1 && reader.fields().front().empty();
        if (blank) continue;
        ++sampled;
        if (reader.fieldCount() >= 2) ++split;
        if (sampled == 1) firstCount = reader.fieldCount();
        alike = alike && reader.fieldCount() == firstCount;
    }
    if (split > 0 && split == sampled && alike) return kSampledRecords + 1;
    return split;
}

// A header names the columns: text in an operand cell, and no number there.
bool isHeader(const std::vector<std::string_view>& operands) {
    bool text = false;
    for (const std::string_view cell : operands) {
        if (cell.empty()) continue;
        if (isNumber(cell)) return false;
        text = true;
    }
    return text;
}

// Where the rows begin: past the byte-order mark and the header, if there are any.
std::size_t rowsStart(std::string_view bytes, char delimiter) {
    const std::size_t mark = bytes.size() - withoutByteOrderMark(bytes).size();
    DelimitedReader header(bytes.substr(mark), delimiter, writtenFields(1));
    if (header.next() && isHeader(header.fields())) return mark + header.position();
    return mark;
}

// The record of `rows` that would take the table past its limit, if one would.
std::optional<std::size_t> recordPastTheLimit(std::string_view rows, char delimiter) {
    DelimitedReader reader(rows, delimiter, 0);
    int records = 0;
    while (reader.next()) {
        if (records == RecordTable::kMaxRowCount - 1) return reader.recordStart();
        ++records;
    }
    return std::nullopt;
}

// Bytes that are not UTF-8 are GBK; a byte-order mark says UTF-8 whatever follows.
bool isGbk(std::string_view bytes) {
    return withoutByteOrderMark(bytes).size() == bytes.size() && !isValidUtf8(bytes);
}

std::string lineText(std::string_view bytes, std::size_t offset) {
    return "第" + integerText(static_cast<std::int64_t>(lineNumberAt(bytes, offset))) + "行: ";
}

} // namespace

char detectDelimiter(std::string_view text) {
    char best = ',';
    int bestScore = 0;
    for (const char delimiter : {'\t', ';', ','}) {
        const int score = splitScore(text, delimiter);
        if (score > bestScore) {
            best = delimiter;
            bestScore = score;
        }
    }
    return best;
}

void importTable(RecorderKind kind, RecordTable& table, std::string_view bytes) {
    const char delimiter = detectDelimiter(withoutByteOrderMark(bytes));
    const std::size_t start = rowsStart(bytes, delimiter);
    const std::string_view rows = bytes.substr(start);
    if (const auto past = recordPastTheLimit(rows, delimiter))
        throw Warning(lineText(bytes, start + *past) + rowLimitWarning("添加后"));
    {
        DelimitedReader reader(rows, delimiter, writtenFields(1));
        try {
            checkRecords(kind, table, reader, {1, 1});
        } catch (const CellNotANumber& bad) {
            const std::string text = isGbk(bytes) ? gbkToUtf8(bad.text) : bad.text;
            throw Warning(lineText(bytes, start + bad.offset) + "第" + integerText(bad.column) + "列“" +
                          shownInput(text) + "”不是数字！");
        } catch (const RowNotComputed& failed) {
            throw Failure(lineText(bytes, start + failed.offset) + failed.what());
        }
    }
    DelimitedReader counter(rows, delimiter, 0);
    int count = 0;
    while (counter.next())
        ++count;
    table.setRowCount(std::max(count, 1) + 1);
    table.reserveRows(count);
    DelimitedReader reader(rows, delimiter, writtenFields(1));
    writeRecords(reader, table, {1, 1});
    refreshResults(kind, table, 1, count);
}

} // namespace vantrel
