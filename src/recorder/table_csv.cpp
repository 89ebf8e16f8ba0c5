#include "recorder/table_csv.h"

#include "recorder/record_table.h"

#include <algorithm>

namespace vantrel {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Appends the cell as one field of delimited text, quoted when it holds the delimiter, a
// quote or a line break.
void appendField(std::string& text, std::string_view cell, char delimiter) {
    const char special[] = {delimiter, '"', '\r', '\n'};
    if (cell.find_first_of(std::string_view(special, sizeof special)) == std::string_view::npos) {
        text += cell;
        return;
    }
    text += '"';
    for (const char c : cell) {
        if (c == '"') text += '"';
        text += c;
    }
    text += '"';
}

} // namespace

void appendDelimitedRows(std::string& text, const RecordTable& table, const CellRange& range, char delimiter,
                         std::string_view lineEnd) {
    for (int row = range.firstRow; row <= range.lastRow; ++row) {
        for (int column = range.firstColumn; column <= range.lastColumn; ++column) {
            if (column > range.firstColumn) text += delimiter;
            appendField(text, table.cell(column, row), delimiter);
        }
        text += lineEnd;
    }
}

std::string csvText(const RecordTable& table, RecorderKind kind) {
    const CellRange data{1, RecordTable::kColumns - 1, 1, table.dataRows()};
    std::string text;
    // A typical cell and its separator take some 16 bytes.
    text.reserve(data.cellCount() * 16 + 64);
    text += kByteOrderMark;
    const auto& titles = kindInfo(kind).columnTitles;
    for (std::size_t column = 0; column < titles.size(); ++column) {
        if (column > 0) text += ',';
        appendField(text, titles[column], ',');
    }
    text += "\r\n";
    appendDelimitedRows(text, table, data, ',', "\r\n");
    return text;
}

std::string_view withoutByteOrderMark(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return text;
}

std::size_t lineNumberAt(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    std::size_t line = 1;
    for (std::size_t at = 0; at < offset; ++at) {
        if (text[at] == '\n') {
            ++line;
        } else if (text[at] == '\r') {
            // CR LF is one line break; a lone CR is one too.
            if (at + 1 < text.size() && text[at + 1] == '\n') ++at;
            if (at < offset) ++line;
        }
    }
    return line;
}

DelimitedReader::DelimitedReader(std::string_view text, char delimiter, std::size_t keptFields)
    : text_(text), delimiter_(delimiter), keptFields_(keptFields),
      // Found once, so that telling whether only line ends are left costs nothing per record:
      // a search from each of a million blank lines would read the rest of them each time.
      contentEnd_(text.find_last_not_of("\r\n") + 1) {}

bool DelimitedReader::next() {
    if (at_ >= contentEnd_) return false;
    recordStart_ = at_;
    fields_.clear();
    fieldCount_ = 0;
    builtUsed_ = 0;
    for (;;) {
        if (fieldCount_ == keptFields_)
            skipFields();
        else
            readField();
        if (at_ >= text_.size()) return true;
        const char stop = text_[at_++];
        if (stop == delimiter_) continue;
        if (stop == '\r' && at_ < text_.size() && text_[at_] == '\n') ++at_;
        return true;
    }
}

std::size_t DelimitedReader::fieldEnd(std::size_t from) const {
    for (std::size_t i = from; i < text_.size(); ++i) {
        const char c = text_[i];
        if (c == delimiter_ || c == '\n' || c == '\r') return i;
    }
    return text_.size();
}

void DelimitedReader::readField() {
    ++fieldCount_;
    if (at_ < text_.size() && text_[at_] == '"') {
        readQuotedField(true);
        return;
    }
    const std::size_t end = fieldEnd(at_);
    fields_.push_back(text_.substr(at_, end - at_));
    at_ = end;
}

void DelimitedReader::skipFields() {
    // One byte at a time with nothing kept: a record of a hundred million empty fields is read
    // as fast as any other hundred megabytes.
    ++fieldCount_;
    bool fieldStart = true;
    while (at_ < text_.size()) {
        const char c = text_[at_];
        if (c == '\n' || c == '\r') return;
        if (c == '"' && fieldStart) {
            readQuotedField(false);
            fieldStart = false;
            continue;
        }
        fieldStart = c == delimiter_;
        if (fieldStart) ++fieldCount_;
        ++at_;
    }
}

void DelimitedReader::readQuotedField(bool keep) {
    ++at_;
    // A field in one piece stays a view of the text; only a second piece builds a string.
    std::string* built = nullptr;
    std::string_view piece;
    bool started = false;
    auto add = [&](std::string_view more) {
        if (!keep) return;
        if (!started) {
            piece = more;
            started = true;
            return;
        }
        if (!built) {
            built = builtUsed_ < built_.size() ? &built_[builtUsed_] : &built_.emplace_back();
            ++builtUsed_;
            built->assign(piece);
        }
        built->append(more);
    };
    for (;;) {
        const std::size_t quote = text_.find('"', at_);
        if (quote == std::string_view::npos) {
            // No closing quote: the field runs to the end of the text.
            add(text_.substr(at_));
            at_ = text_.size();
            break;
        }
        const bool doubled = quote + 1 < text_.size() && text_[quote + 1] == '"';
        add(text_.substr(at_, quote - at_ + (doubled ? 1 : 0)));
        at_ = quote + (doubled ? 2 : 1);
        if (!doubled) break;
    }
    const std::size_t end = fieldEnd(at_);
    if (end > at_) add(text_.substr(at_, end - at_));
    at_ = end;
    if (keep) fields_.push_back(built ? std::string_view(*built) : piece);
}

} // namespace vantrel
