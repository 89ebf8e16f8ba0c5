// CSV, and the delimited text spreadsheets write at large, both ways: the writer of a table's
// cells as fields (the CSV a file export writes, and the tab-separated copy, table_tsv_html.h)
// and the reader of such text (the CSV files the command-line import reads, table_import.h,
// and the tab-separated text the grid pastes, table_paste.h).
#pragma once

#include "recorder/recorder_kind.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

class RecordTable;
struct CellRange;

// Appends the cells of the range row by row as delimited text: the cells of a row separated
// by the delimiter, each row ended by `lineEnd`. A cell holding the delimiter, a quote or a
// line break is quoted, its quotes doubled, as spreadsheets write and read it.
void appendDelimitedRows(std::string& text, const RecordTable& table, const CellRange& range, char delimiter,
                         std::string_view lineEnd);

// The data rows as CSV after RFC 4180: a UTF-8 byte-order mark (without it spreadsheets take
// the titles for another code page), a header row of the kind's column titles, then columns
// 1 to 3 of rows 1..n, every line ended by CR LF.
std::string csvText(const RecordTable& table, RecorderKind kind);

// The text without a UTF-8 byte-order mark at its start.
std::string_view withoutByteOrderMark(std::string_view text);

// The number of the line at `offset` of the text, counting from 1: line breaks (CR LF, LF or
// a lone CR) before it, also those inside quoted fields, plus one.
std::size_t lineNumberAt(std::string_view text, std::size_t offset);

// Reads delimited text record by record, as spreadsheets write it: fields separated by the
// delimiter, records by CR LF, LF or a lone CR; a field that begins with a quote runs to the
// closing quote, holding delimiters and line breaks, with "" standing for one quote (text
// after the closing quote is kept, as spreadsheets keep it). The line end after the last
// record does not begin another one, so "1\t2\n" is one record, and neither do empty lines
// at the end of the text, which some programs add; an empty line between records is a record
// of one empty field.
//
// Every record costs time in proportion to its length, blank lines and records of a million
// fields included, and the reader keeps only the first `keptFields` fields of a record: the
// others are read past and counted, so that a huge record costs no memory.
class DelimitedReader {
  public:
    static constexpr std::size_t kAllFields = static_cast<std::size_t>(-1);

    DelimitedReader(std::string_view text, char delimiter, std::size_t keptFields = kAllFields);

    // Moves to the next record; false when the text is used up.
    bool next();
    // The current record's first fields, up to `keptFields`; they stay valid until the next
    // call of next().
    const std::vector<std::string_view>& fields() const { return fields_; }
    // How many fields the current record has, those not kept included.
    std::size_t fieldCount() const { return fieldCount_; }
    // Where in the text the current record begins.
    std::size_t recordStart() const { return recordStart_; }
    // Where in the text the next record begins.
    std::size_t position() const { return at_; }

  private:
    void readField();
    // Reads past the record's remaining fields, counting them, up to its line end.
    void skipFields();
    void readQuotedField(bool keep);
    std::size_t fieldEnd(std::size_t from) const;

    std::string_view text_;
    char delimiter_;
    std::size_t keptFields_;
    // Past the text's last character that is no line end: from there on only line ends follow.
    std::size_t contentEnd_;
    std::size_t at_ = 0;
    std::size_t recordStart_ = 0;
    std::size_t fieldCount_ = 0;
    std::vector<std::string_view> fields_;
    // The fields that are not a piece of the text (doubled quotes, text after a closing quote).
    // A deque never moves what it holds, so the views of fields_ stay valid while it grows.
    std::deque<std::string> built_;
    std::size_t builtUsed_ = 0;
};

} // namespace vantrel
